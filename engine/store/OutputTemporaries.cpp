#include "engine/store/OutputTemporaries.h"

#include "engine/debug/Log.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::store {
namespace fs = std::filesystem;

namespace {
constexpr std::string_view SUFFIX = ".tmp";
constexpr std::size_t UNIQUE_CHARS = 6; // mkstemps' XXXXXX

// The name part before ".XXXXXX.tmp": the game's own mark, so that no other file is ever taken for one.
fs::path BesideStem(const fs::path& target) {
    return target.string() + ".ostrebay";
}

fs::path WriteThroughStem() {
    std::error_code ec;
    fs::path folder = fs::temp_directory_path(ec);
    if (ec) folder = "/tmp";
    return folder / "ostrebay-output";
}

// "<stem>.XXXXXX.tmp", the X being what mkstemps puts there.
bool IsTemporaryOf(std::string_view name, std::string_view stem) {
    if (name.size() != stem.size() + 1 + UNIQUE_CHARS + SUFFIX.size() || !name.starts_with(stem) ||
        name[stem.size()] != '.' || !name.ends_with(SUFFIX))
        return false;
    for (char c : name.substr(stem.size() + 1, UNIQUE_CHARS))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// Removes the file when it is this user's regular file and nobody holds its lock. The lock is
// kept until the name is gone, so that a writer that locks it later sees it unlinked.
bool RemoveIfAbandoned(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    bool removed = false;
    struct stat opened {
    }, named{};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(file.c_str(), &named) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
        removed = ::unlink(file.c_str()) == 0;
    ::close(fd);
    return removed;
}

void ClearIn(const fs::path& stemPath) {
    const fs::path folder = stemPath.has_parent_path() ? stemPath.parent_path() : fs::path(".");
    const std::string stem = stemPath.filename().string();
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    int removed = 0;
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec))
        if (IsTemporaryOf(it->path().filename().string(), stem) && RemoveIfAbandoned(it->path())) ++removed;
    if (removed > 0)
        ENGINE_LOG_INFO("removed {} temporary file(s) of '{}' that a killed run left in {}", removed, stem,
                        folder.string());
}
} // namespace

OutputTemporary CreateOutputTemporary(const fs::path& target, bool writeThrough) {
    const fs::path stem = writeThrough ? WriteThroughStem() : BesideStem(target);
    // A sweep in another process may take a file between its creation and its lock: it unlinks
    // while holding the lock, so a file found unlinked once locked is given up for a new one.
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string pattern = stem.string() + ".XXXXXX" + std::string(SUFFIX);
        const int fd = ::mkstemps(pattern.data(), static_cast<int>(SUFFIX.size()));
        if (fd < 0) return {};
        ::fchmod(fd, 0644);
        // Where locks are not supported the file goes unlocked: no sweep can lock it either.
        struct stat st {};
        if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &st) != 0 || st.st_nlink > 0) return {pattern, fd};
        ::close(fd);
    }
    errno = EEXIST;
    return {};
}

void ClearAbandonedOutputTemporaries(const std::vector<fs::path>& targets) {
    ClearIn(WriteThroughStem());
    for (const fs::path& target : targets)
        if (target.has_filename()) ClearIn(BesideStem(target));
}

} // namespace engine::store
