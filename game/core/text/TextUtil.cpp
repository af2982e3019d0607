/*
 * Builds cache paths for downloaded files and converts dates, ordinals, comparison signs and file
 * names to and from text. For a cache path the address is split into host and path, then folder,
 * host and path are cleaned into one list of names. The last name gets a hash of the whole
 * address, and the joined names are resolved against the data folder before the parent directory
 * is created. A step that fails logs its reason and yields an empty string, so callers must test
 * for that. No state is kept between calls.
 */
#include "game/core/text/TextUtil.h"

#include "engine/debug/Log.h"
#include "engine/store/DataFolder.h"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fmt/format.h>
#include <system_error>
#include <vector>

namespace game {

namespace {

// --- Cache paths ---

struct UrlParts {
    // Lower case, without user name or port; a bracketed IPv6 host keeps its brackets.
    std::string host;
    // A view into the address passed to SplitUrl, so that text must outlive this struct.
    std::string_view path; // without query and fragment; may be empty
};

// A scheme starts with a letter; digits, "+", "-" and "." count only after it, so "h2" passes and
// "2h" does not.
bool IsSchemeChar(char c, bool first) {
    const bool alpha = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (first) return alpha;
    return alpha || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// Only absolute addresses with an authority ("scheme://host/...") name a downloadable file.
std::optional<UrlParts> SplitUrl(std::string_view url) {
    // After the scheme, "Host:8080/a/b.png?v=2" gives host "host" and path "/a/b.png".
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    for (size_t i = 0; i < colon; ++i)
        if (!IsSchemeChar(url[i], i == 0)) return std::nullopt;
    // A shorter tail just compares unequal. Passing this test also guarantees that colon + 3 is
    // within the text for the next substr.
    if (url.substr(colon + 1, 2) != "//") return std::nullopt;
    std::string_view rest = url.substr(colon + 3);
    const size_t authorityEnd = rest.find_first_of("/\\?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    // substr throws when its start is past the end, so an address that stops after the host needs
    // its own case.
    std::string_view remainder = authorityEnd == std::string_view::npos ? "" : rest.substr(authorityEnd);

    // Everything up to the last "@" is user information and must not become part of the folder
    // name.
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view host;
    // An IPv6 host contains colons itself, so cutting at the first colon, as done for other hosts,
    // would truncate it.
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = authority.substr(0, close + 1);
    } else {
        host = authority.substr(0, authority.find(':'));
    }
    if (host.empty()) return std::nullopt;

    UrlParts parts;
    // Host names ignore case, so differently spelled hosts share one folder. The hash is still
    // taken from the address as given.
    for (char c : host) parts.host += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    parts.path = remainder.substr(0, remainder.find_first_of("?#"));
    return parts;
}

// Bytes from 0x80 up are kept, which leaves UTF-8 names whole. The unsigned cast matters for this:
// with a signed char those bytes would be negative and count as control characters.
bool IsRemovedFromNames(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F || c == ' ') return true; // blanks and control characters
    constexpr std::string_view kRemoved = "@$%^*&'()<>#";
    return kRemoved.find(c) != std::string_view::npos;
}

// The result can be empty, and different names can become equal ("a b" and "ab"), so callers check
// for the first and rely on the hash for the second.
std::string CleanName(std::string_view name) {
    std::string out;
    for (char c : name)
        if (!IsRemovedFromNames(c)) out += c;
    return out;
}

// Splits on both slashes and cleans each name. False when a name would climb out of its folder.
bool AppendCleanNames(std::string_view text, std::vector<std::string>& names, bool& endsWithSeparator) {
    // Taken from the raw text, because the split below drops empty names and with them the trace
    // of a final slash.
    endsWithSeparator = !text.empty() && (text.back() == '/' || text.back() == '\\');
    size_t start = 0;
    // With start equal to the size, one more turn yields an empty name, which is skipped; start
    // then passes the size and the loop ends.
    while (start <= text.size()) {
        const size_t end = std::min(text.find_first_of("/\\", start), text.size());
        // Cleaning comes before the dot tests because removing characters can itself produce a
        // name made of dots: ". ." becomes "..".
        std::string name = CleanName(text.substr(start, end - start));
        start = end + 1;
        if (name.empty() || name == ".") continue;
        // Names found earlier stay in the list on this return, so the caller must discard it.
        if (name.find_first_not_of('.') == std::string::npos) return false; // "..", "..." and the like
        names.push_back(std::move(name));
    }
    return true;
}

// Gives 16 hex digits that are the same on every run, which lets a later request find the same
// file; std::hash does not promise that. The multiplication wraps modulo 2^64, as the algorithm
// expects.
std::string ShortHash(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a, 64 bits
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return fmt::format("{:016x}", hash);
}

// Queries can carry access tokens, so addresses are logged without them.
std::string_view WithoutQuery(std::string_view url) {
    return url.substr(0, url.find_first_of("?#"));
}

// The hash goes before the last dot so the extension survives: "a.tar.gz" becomes "a.tar-HASH.gz".
// A name without a dot, or with only a leading one, gets it at the end.
std::string WithHash(const std::string& name, const std::string& hash) {
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return name + "-" + hash;
    return name.substr(0, dot) + "-" + hash + name.substr(dot);
}

} // namespace

std::string TextUtil::OrdinalSuffix(int n) {
    if (n <= 0) {
        ENGINE_LOG_WARN("number {} is invalid order", n);
        return std::to_string(n);
    }
    const int lastTwo = n % 100;
    const char* suffix = "th";
    // The last two digits decide first: 111 leaves 11 and keeps "th", while 101 leaves 1 and goes
    // on to the switch for "st".
    if (lastTwo < 11 || lastTwo > 13) {
        switch (n % 10) {
        case 1:
            suffix = "st";
            break;
        case 2:
            suffix = "nd";
            break;
        case 3:
            suffix = "rd";
            break;
        default:
            break;
        }
    }
    return std::to_string(n) + suffix;
}

bool TextUtil::CompareByOperator(CompareMode mode, int a, int b) {
    switch (mode) {
    case CompareMode::MORE_THAN:
        return a > b;
    case CompareMode::LESS_THAN:
        return a < b;
    default:
        return a == b;
    }
}

bool TextUtil::CompareByOperator(CompareMode mode, float a, float b) {
    switch (mode) {
    case CompareMode::MORE_THAN:
        return a > b;
    case CompareMode::LESS_THAN:
        return a < b;
    default:
        // Exact equality without a tolerance; a NaN on either side fails in every mode.
        return a == b;
    }
}

std::string TextUtil::FormatComparison(CompareMode mode, std::string_view colour) {
    // Other modes fall back to "=", just as CompareByOperator falls back to equality, so the sign
    // shown matches the test made.
    const char* sign = mode == CompareMode::LESS_THAN ? "<" : mode == CompareMode::MORE_THAN ? ">" : "=";
    if (colour.empty()) return sign;
    return fmt::format("<color={}>{}</color>", colour, sign);
}

std::string TextUtil::DateToText(std::chrono::system_clock::time_point time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    // localtime_r fills the caller's own struct instead of a shared one; a time it cannot convert
    // gives empty text.
    if (!localtime_r(&t, &local)) return {};
    // tm counts months from 0 and years from 1900: March 2024 is stored as 2 and 124. Fractions of
    // a second are dropped.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", local.tm_mon + 1, local.tm_mday,
                       local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
}

std::optional<std::chrono::system_clock::time_point> TextUtil::ParseDateText(std::string_view text) {
    // "MM/dd/yyyy HH:mm:ss": digits at fixed places, separators between them.
    constexpr std::string_view kShape = "00/00/0000 00:00:00";
    // The length must match exactly, so "3/5/2024 10:00:00" without leading zeros is refused.
    if (text.size() != kShape.size()) return std::nullopt;
    for (size_t i = 0; i < kShape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A "0" in the shape stands for any digit; every other character must appear as it is.
        if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    // Needs no checks of its own, since the loop above has proved that the places it reads hold
    // digits.
    const auto number = [&](size_t at, size_t count) {
        int v = 0;
        for (size_t i = 0; i < count; ++i) v = v * 10 + (text[at + i] - '0');
        return v;
    };
    // The clock holds about ±292 years around 1970; a year outside what it can hold is no date
    // (an old "cleared" value, 01/01/0001, would overflow it).
    const int year = number(6, 4);
    if (year < 1900 || year > 2200) return std::nullopt;
    std::tm local{};
    local.tm_mon = number(0, 2) - 1;
    local.tm_mday = number(3, 2);
    local.tm_year = year - 1900;
    local.tm_hour = number(11, 2);
    local.tm_min = number(14, 2);
    local.tm_sec = number(17, 2);
    // A negative value makes mktime work out daylight saving itself; 0 would move summer times by
    // an hour.
    local.tm_isdst = -1;
    // mktime rewrites its argument, so it gets a copy and the fields as read stay available for
    // the comparison below.
    std::tm normalised = local;
    const std::time_t t = std::mktime(&normalised);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    // mktime rolls 02/30 over into March; such a date is not a date.
    if (normalised.tm_mon != local.tm_mon || normalised.tm_mday != local.tm_mday ||
        normalised.tm_year != local.tm_year)
        return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

// Slashes, spaces and all non-ASCII bytes go, so "My Song/1.txt" becomes "MySong1.txt"; text with
// nothing to keep gives an empty name.
std::string TextUtil::SanitizeFileName(std::string_view text) {
    std::string out;
    for (char c : text) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '_' || c == '.';
        if (keep) out += c;
    }
    return out;
}

std::string TextUtil::DifficultySuffix(int difficulty) {
    switch (difficulty) {
    case 3:
        return "-hell";
    case 2:
        return "-hard";
    case 0:
        return "-easy";
    default:
        return "";
    }
}

std::string TextUtil::EnsureFolderForFile(std::string_view url, std::string_view folder) {
    const std::optional<UrlParts> parts = SplitUrl(url);
    if (!parts) {
        ENGINE_LOG_ERROR("cache path: not a file address: {}", WithoutQuery(url));
        return {};
    }
    std::vector<std::string> names;
    bool folderEndsWithSeparator = false;
    bool pathEndsWithSeparator = false;
    // An empty folder is accepted and adds no names; the host folder then sits directly under the
    // data folder.
    if (!AppendCleanNames(folder, names, folderEndsWithSeparator)) {
        ENGINE_LOG_ERROR("cache path: folder climbs out of the cache: {}", folder);
        return {};
    }
    std::string host = CleanName(parts->host);
    // Cleaning may leave nothing or only dots, neither of which can serve as a folder name.
    if (host.empty() || host.find_first_not_of('.') == std::string::npos) {
        ENGINE_LOG_ERROR("cache path: address has no usable host: {}", WithoutQuery(url));
        return {};
    }
    names.push_back(std::move(host));
    // Marks where the address's own names begin, so that a path without names does not get its
    // hash attached to the host folder.
    const size_t firstPathName = names.size();
    if (!AppendCleanNames(parts->path, names, pathEndsWithSeparator)) {
        ENGINE_LOG_ERROR("cache path: address climbs out of the cache: {}", WithoutQuery(url));
        return {};
    }

    // Path "/img/a.png" ends as "img/a-HASH.png"; "/img/" names no file, so the hash itself
    // becomes the file name, "img/HASH".
    const std::string hash = ShortHash(url);
    if (names.size() > firstPathName && !pathEndsWithSeparator)
        names.back() = WithHash(names.back(), hash);
    else
        names.push_back(hash);

    std::string relative;
    for (const std::string& name : names) {
        if (!relative.empty()) relative += '/';
        relative += name;
    }
    const std::optional<std::filesystem::path> path = engine::store::DataFolder::Resolve(relative);
    if (!path) {
        ENGINE_LOG_ERROR("cache path: outside the data folder: {}", relative);
        return {};
    }
    ENGINE_LOG_INFO("Creat folder for file {}", path->string());
    std::error_code ec;
    const std::filesystem::path parent = path->parent_path();
    // The error code tested below comes from create_directories, which resets it on success. Only
    // the folder is made here, not the file.
    if (!std::filesystem::is_directory(parent, ec)) {
        std::filesystem::create_directories(parent, ec);
        if (ec) {
            ENGINE_LOG_ERROR("cache path: cannot create {}: {}", parent.string(), ec.message());
            return {};
        }
    }
    return path->string();
}

} // namespace game
