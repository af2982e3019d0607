/*
 * Chooses one data folder, claims it for this process and maps relative names into it. Claim sets
 * the root through SetRoot, takes an exclusive lock on a file inside, and only then clears out
 * leftover temporary files. Resolve builds on Root, which falls back to DefaultRoot when none was
 * set, and refuses paths that end up elsewhere. The root is held in a single static shared by
 * these methods.
 */
#include "engine/store/DataFolder.h"

#include "engine/debug/Log.h"
#include "engine/store/FileIO.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace engine::store {
namespace fs = std::filesystem;

namespace {
fs::path& RootStorage() {
    static fs::path root;
    return root;
}

// With the lock held nobody else writes here, so every temporary file is a leftover of a run that
// was killed between writing and renaming it. Links are not followed: only our own files go.
void RemoveStaleTemporaryFiles(const fs::path& root) {
    std::error_code ec;
    int removed = 0;
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // is_regular_file follows links, so a link to a regular file would pass without the second
        // test.
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        if (!IsTemporaryFileName(it->path().filename().string())) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    if (removed > 0) {
        ENGINE_LOG_INFO("data folder: removed {} temporary files left by an earlier run", removed);
        SyncFolder(root);
    }
}

// Compares whole components, so /data/game2 is not inside /data/game, although a plain text prefix
// test would say so. The root itself counts as inside. Both paths must already be free of ".." and
// links.
bool IsInside(const fs::path& root, const fs::path& candidate) {
    auto r = root.begin();
    auto c = candidate.begin();
    for (; r != root.end(); ++r, ++c) {
        if (r->empty()) continue; // trailing separator
        if (c == candidate.end() || *r != *c) return false;
    }
    return true;
}
} // namespace

fs::path DataFolder::DefaultRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "ostrebay";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/ostrebay";
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    return (ec ? fs::path("/tmp") : temp) / "ostrebay";
}

bool DataFolder::SetRoot(const fs::path& root) {
    std::error_code ec;
    fs::create_directories(root, ec);
    std::error_code statError;
    if (!fs::is_directory(root, statError)) {
        // The creation error is preferred because it tells why the folder is missing; with neither
        // error set, something other than a folder is in the way.
        const std::error_code& why = ec ? ec : statError;
        ENGINE_LOG_ERROR("data folder {} cannot be created: {}", root.string(),
                         why ? why.message() : std::string("it is not a folder"));
        return false;
    }
    fs::path absolute = fs::absolute(root, ec);
    if (ec) absolute = root;
    // Resolve compares canonical paths with this root. If the root kept a symbolic link, every
    // resolved path would seem to lie outside it.
    fs::path canonical = fs::weakly_canonical(absolute, ec);
    RootStorage() = ec ? absolute : canonical;
    return true;
}

DataFolder::ClaimResult DataFolder::Claim(const fs::path& root, std::string& problem) {
    problem.clear();
    std::error_code ec;
    fs::create_directories(root, ec);
    std::error_code statError;
    if (!fs::is_directory(root, statError)) {
        const std::error_code& why = ec ? ec : statError;
        problem = why ? why.message() : "it is not a folder";
        return ClaimResult::Unusable;
    }
    if (!SetRoot(root)) {
        problem = "it cannot be used";
        return ClaimResult::Unusable;
    }
    const fs::path lockPath = Root() / LOCK_FILE_NAME;
    // Never closed: the lock lasts as long as the process, and the kernel drops it on any exit.
    static int lockFd = -1;
    static fs::path lockedPath;
    // Claiming the same root again keeps the open descriptor, and flock on a lock it already holds
    // succeeds.
    if (lockFd >= 0 && lockedPath != lockPath) {
        ::close(lockFd); // a new root within one process (tests): the old one is let go
        lockFd = -1;
    }
    if (lockFd < 0) {
        lockedPath = lockPath;
        lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (lockFd < 0) {
            problem = std::strerror(errno);
            return ClaimResult::Unusable;
        }
    }
    if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        // errno is examined before any other call can change it. LOCK_NB makes flock fail at once
        // with EWOULDBLOCK when another holder exists, instead of waiting.
        const bool busy = errno == EWOULDBLOCK;
        problem = busy ? "another instance of the game is using it" : std::strerror(errno);
        ::close(lockFd);
        lockFd = -1;
        return busy ? ClaimResult::InUse : ClaimResult::Unusable;
    }
    // An existing lock file can open for writing even in a folder that admits no new files, so the
    // folder is checked separately.
    if (::access(Root().c_str(), W_OK) != 0) {
        problem = std::strerror(errno);
        return ClaimResult::Unusable;
    }
    RemoveStaleTemporaryFiles(Root());
    return ClaimResult::Ok;
}

const fs::path& DataFolder::Root() {
    // If the default cannot be set up, the path stays empty and the next call tries again.
    if (RootStorage().empty()) SetRoot(DefaultRoot());
    return RootStorage();
}

std::optional<fs::path> DataFolder::Resolve(std::string_view relative) {
    // Leading separators go because joining an absolute path would replace the root:
    // "/saves/a.json" becomes saves/a.json below it. "../x" leads outside and gives nullopt.
    std::string rel(relative);
    while (!rel.empty() && (rel.front() == '/' || rel.front() == '\\')) rel.erase(rel.begin());
    fs::path rootPath = Root();
    std::error_code ec;
    // weakly_canonical follows the links that exist and folds "..", so a link out of the root is seen.
    fs::path full = fs::weakly_canonical(rootPath / fs::path(rel).lexically_normal(), ec);
    if (ec) return std::nullopt;
    if (!IsInside(rootPath, full)) {
        ENGINE_LOG_WARN("refused path outside the data folder: {}", rel);
        return std::nullopt;
    }
    return full;
}

} // namespace engine::store
