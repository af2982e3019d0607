/*
 * Turns the backend's raw banner entries into typed banners and handles their texts, clicks and
 * versions. AllBanners passes each entry to FromRaw, which picks the class by kind and lets Fill
 * copy the shared fields, decoding the caption on the way. Clicks are recorded in the player's
 * data, which IsNotClicked reads back, and reported to the backend. ForceUpdateInfo instead
 * reports without recording, and weighs its version against the running one through
 * CompareVersions.
 */
#include "game/online/ads/CloudAdsBanner.h"

#include "engine/debug/Log.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/AdsBannerStore.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/online/backend/AdsBannerClient.h"
#include "game/online/backend/ApplicationClient.h"

#include <charconv>
#include <optional>

namespace game {
namespace {
void Fill(CloudAdsBanner& banner, const RawCloudAdsBanner& raw) {
    banner.Id = raw.id;
    banner.AdsId = raw.adsId;
    banner.Content = UnescapeBannerText(raw.text);
    banner.GameUrl = raw.url;
    banner.BackgroundUrl = raw.bgUrl;
    banner.IconUrl = raw.imageUrl;
}

void ReportClick(const std::string& id) {
    OnAdsBannerClickedRequest request;
    request.bannerId = id;
    ApplicationClient::Instance()->GetAdsBannerClient().OnAdsBannerClicked(request);
}

// Writes one code point as one to four UTF-8 bytes: the lead byte carries the top bits and each
// further byte six more. For example 0xE9 becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::optional<unsigned> Hex4(std::string_view text, std::size_t at) {
    if (at + 4 > text.size()) return std::nullopt;
    unsigned value = 0;
    const char* first = text.data() + at;
    auto [end, ec] = std::from_chars(first, first + 4, value, 16);
    // from_chars stops quietly at the first character that is no hex digit, so "12G4" is caught by
    // checking that all four were used.
    if (ec != std::errc{} || end != first + 4) return std::nullopt;
    return value;
}

// Splits "1.10.0" into 1, 10 and 0. An empty part, as in "1..2" or "1.2.", a sign, a stray letter
// or a number too large for long makes the whole text fail.
std::optional<std::vector<long>> DottedNumbers(std::string_view text) {
    std::vector<long> parts;
    std::size_t at = 0;
    while (true) {
        const std::size_t dot = text.find('.', at);
        const std::string_view part = text.substr(at, dot == std::string_view::npos ? dot : dot - at);
        long value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || ec != std::errc{} || end != part.data() + part.size() || value < 0)
            return std::nullopt;
        parts.push_back(value);
        if (dot == std::string_view::npos) return parts;
        at = dot + 1;
    }
}
} // namespace

bool CloudAdsBanner::IsNotClicked() const {
    return !PlayerDataSections::Instance().GetBannerAdsData().IsBannerClicked(Id);
}

void CloudAdsBanner::OnClick() {
    PlayerDataSections::Instance().GetBannerAdsData().MarkBannerClicked(Id);
    ReportClick(Id);
}

std::shared_ptr<CloudAdsBanner> CloudAdsBanner::FromRaw(const RawCloudAdsBanner& raw) {
    std::shared_ptr<CloudAdsBanner> banner;
    if (raw.adsId == "home-banner") {
        banner = std::make_shared<HomeAdsBanner>();
    } else if (raw.adsId == "home-fullscreen") {
        banner = std::make_shared<FullscreenAdsBanner>();
    } else if (raw.adsId == "support") {
        banner = std::make_shared<SupportAdsBanner>();
    } else if (raw.adsId == "force-update") {
        auto update = std::make_shared<ForceUpdateInfo>();
        update->GameVersion = raw.gameVersion;
        // Only the first package id counts; without one PackageId stays empty.
        if (!raw.gamePackageIds.empty()) update->PackageId = raw.gamePackageIds.front();
        banner = update;
    } else {
        // An unknown kind still yields an object, with its fields left blank, so AllBanners keeps
        // one element per entry and callers need no null check.
        return std::make_shared<EmptyBanner>();
    }
    Fill(*banner, raw);
    return banner;
}

std::string CloudAdsBanner::SafeFolderName(std::string_view id) {
    // The dots test turns away "." and "..", which would name the cache folder itself or its
    // parent. Ids over 128 characters are refused as well.
    if (id.empty() || id.size() > 128 || id.find_first_not_of('.') == std::string_view::npos) return {};
    for (char c : id) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '.' || c == '-';
        if (!plain) return {};
    }
    return std::string(id);
}

bool ForceUpdateInfo::NeedsUpdate() const {
    ENGINE_LOG_INFO("Force update's package id: {}", PackageId);
    ENGINE_LOG_INFO("Gameversion: {}", GameConfig::GAME_VERSION);
    // A notice for another package is ignored before versions are compared; an equal version needs
    // no update.
    if (PackageId != GameConfig::APPLICATION_ID) return false;
    return CompareVersions(GameVersion, GameConfig::GAME_VERSION) > 0;
}

void ForceUpdateInfo::OnClick() {
    ReportClick(Id);
}

CloudAdsBanners AllBanners(const CloudAdsBannerCollection& collection) {
    CloudAdsBanners all;
    all.reserve(collection.banners.size());
    for (const auto& raw : collection.banners) all.push_back(CloudAdsBanner::FromRaw(raw));
    return all;
}

std::string UnescapeBannerText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is copied as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[i + 1];
        const char* simple = nullptr;
        switch (next) {
        case 'n':
            simple = "\n";
            break;
        case 't':
            simple = "\t";
            break;
        case 'r':
            simple = "\r";
            break;
        case '"':
            simple = "\"";
            break;
        case '\\':
            simple = "\\";
            break;
        case '/':
            simple = "/";
            break;
        default:
            break;
        }
        if (simple) {
            out += simple;
            ++i;
            continue;
        }
        if (next == 'u') {
            if (auto code = Hex4(text, i + 2)) {
                unsigned value = *code;
                std::size_t used = 6;
                const bool high = value >= 0xD800 && value <= 0xDBFF;
                const bool low = value >= 0xDC00 && value <= 0xDFFF;
                if (high && i + 8 <= text.size() && text[i + 6] == '\\' && text[i + 7] == 'u') {
                    auto second = Hex4(text, i + 8);
                    if (second && *second >= 0xDC00 && *second <= 0xDFFF) {
                        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200
                        // = 0x1F600.
                        value = 0x10000 + ((value - 0xD800) << 10) + (*second - 0xDC00);
                        used = 12;
                    }
                }
                if ((high || low) && used == 6) {
                    // Only the backslash is added here; the loop then copies the "u" and its
                    // digits as ordinary text.
                    out += text[i]; // a lone surrogate is no character: keep the text
                    continue;
                }
                AppendUtf8(out, value);
                // One less than the length, because the loop's own ++i takes the last step.
                i += used - 1;
                continue;
            }
        }
        // For an unknown escape the backslash is kept and the next character is handled in its own
        // turn, so "\q" comes out unchanged.
        out += text[i];
    }
    return out;
}

int CompareVersions(std::string_view a, std::string_view b) {
    const auto left = DottedNumbers(a);
    const auto right = DottedNumbers(b);
    if (!left || !right) return a == b ? 0 : 1;
    const std::size_t n = std::max(left->size(), right->size());
    for (std::size_t i = 0; i < n; ++i) {
        // The shorter version is padded with zeros: "1.2" equals "1.2.0". Parts compare as
        // numbers, so "1.10" is newer than "1.9".
        const long x = i < left->size() ? (*left)[i] : 0;
        const long y = i < right->size() ? (*right)[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

} // namespace game
