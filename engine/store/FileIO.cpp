/*
 * Reads whole files through one checked loop and writes outputs in two stages: bytes go to a
 * locked temporary file, then Commit puts them in place. OutputFile keeps the state between the
 * stages: Begin decides from the target's kind whether Commit will rename or copy through, and
 * temp_ being non-empty means that there is something to commit or remove. WriteFileAtomic runs
 * the whole sequence for bytes already in memory; other writers call Begin, fill TempPath and call
 * Commit themselves. Failures are reported as text taken from errno right after the failing call.
 */
#include "engine/store/FileIO.h"

#include "engine/debug/Log.h"
#include "engine/store/OutputTemporaries.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::store {
namespace fs = std::filesystem;

namespace {

// Call this before close or any other system call, since those may overwrite errno and the reason
// would be lost.
std::string ErrnoText() {
    return std::strerror(errno);
}

// One write may take only part of the data, so the loop moves on by what was taken: of 10 bytes
// with 4 accepted, data advances by 4 and size drops to 6. An interrupted call is repeated, and a
// size of 0 succeeds without a call.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A bare file name has an empty parent path, which the system calls would refuse, so "." stands in
// for it.
fs::path ParentOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

} // namespace

std::optional<std::string> ReadTextFile(const fs::path& path, std::string* reason) {
    auto fail = [reason](std::string why) -> std::optional<std::string> {
        if (reason) *reason = std::move(why);
        return std::nullopt;
    };
    // Not blocking: opening a FIFO for reading would wait for a writer that may never come (and a
    // terminal is not to become this process's own).
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return fail(ErrnoText());
    struct stat st {};
    // The check is made on the open descriptor, not on the path, so it describes the very file
    // that is read below even if the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const std::string why = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
        ::close(fd);
        return fail(why);
    }
    std::string text;
    // The size is only a hint for the allocation. The loop below reads until read returns 0, so a
    // file that grows, shrinks or reports size 0 still gives what it really holds.
    if (st.st_size > 0) text.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const std::string why = ErrnoText();
            ::close(fd);
            return fail(why);
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

std::optional<std::vector<std::uint8_t>> ReadBinaryFile(const fs::path& path) {
    auto text = ReadTextFile(path);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

bool SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// A ".part" name needs a dot seven places before the end of its stem: "song.ogg.Ab12Cd.part" has
// the stem "song.ogg.Ab12Cd" of 15 characters with a dot at index 8 and matches, while
// "holiday.part" has a stem of only 7 and does not. A name that is nothing but the suffix is
// refused for both.
bool IsTemporaryFileName(std::string_view name) {
    for (std::string_view suffix : {std::string_view(".tmp"), std::string_view(".part")}) {
        if (name.size() <= suffix.size() || !name.ends_with(suffix)) continue;
        std::string_view stem = name.substr(0, name.size() - suffix.size());
        if (suffix == ".tmp") return true; // both "<name>.tmp" and "<name>.XXXXXX.tmp"
        // ".part" alone may be a user's file name; only the unique form is ours.
        if (stem.size() > 7 && stem[stem.size() - 7] == '.') return true;
    }
    return false;
}

std::string OutputPathProblem(const fs::path& path) {
    if (path.empty()) return "no file name";
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return "it is a folder";
        if (::access(path.c_str(), W_OK) != 0 && !S_ISLNK(st.st_mode)) return ErrnoText();
        // A regular file is replaced by a rename, which changes its folder, so the folder must be
        // writable too; a device is written in place and does not need that.
        if (S_ISREG(st.st_mode) && ::access(ParentOf(path).c_str(), W_OK) != 0) return ErrnoText();
        return {};
    }
    if (errno != ENOENT) return ErrnoText();
    // Nothing there yet: the nearest folder that exists must be writable (the rest is created).
    fs::path folder = ParentOf(path);
    while (true) {
        // Walks upwards to the first folder that exists: for "/a/b/c.png" with only "/a" present,
        // "/a/b" gives ENOENT and "/a" is the one tested.
        if (::stat(folder.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) return "'" + folder.string() + "' is not a folder";
            if (::access(folder.c_str(), W_OK) != 0) return ErrnoText();
            return {};
        }
        if (errno != ENOENT) return ErrnoText();
        if (!folder.has_parent_path() || folder.parent_path() == folder) return ErrnoText();
        folder = folder.parent_path();
    }
}

OutputFile::~OutputFile() {
    Discard();
}

bool OutputFile::Begin(const fs::path& target) {
    // An object may be used again: a temporary file left from an earlier Begin is removed before
    // temp_ and lockFd_ are overwritten, or both would leak.
    Discard();
    error_.clear();
    target_ = target;
    writeThrough_ = false;
    if (target.empty() || !target.has_filename()) {
        error_ = "no file name";
        return false;
    }
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            error_ = "it is a folder";
            return false;
        }
        // lstat does not follow links, so a symbolic link counts as not regular here and is
        // written through, even when it leads to a regular file.
        writeThrough_ = !S_ISREG(st.st_mode);
    } else if (errno != ENOENT) {
        error_ = ErrnoText();
        return false;
    } else {
        std::error_code ec;
        fs::create_directories(ParentOf(target), ec);
        if (!fs::is_directory(ParentOf(target), ec)) {
            error_ = "its folder cannot be created";
            return false;
        }
    }
    const OutputTemporary temporary = CreateOutputTemporary(target, writeThrough_);
    temp_ = temporary.path;
    lockFd_ = temporary.lockFd;
    if (temp_.empty()) {
        error_ = "no temporary file: " + ErrnoText();
        return false;
    }
    return true;
}

bool OutputFile::Commit() {
    if (temp_.empty()) {
        if (error_.empty()) error_ = "nothing was written";
        return false;
    }
    int in = ::open(temp_.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        error_ = ErrnoText();
        Discard();
        return false;
    }
    if (!writeThrough_) {
        // The data must be on disk before the rename; otherwise a power loss could leave the new
        // name pointing at an incomplete file.
        const bool synced = ::fsync(in) == 0;
        error_ = synced ? "" : ErrnoText();
        ::close(in);
        if (!synced || std::rename(temp_.c_str(), target_.c_str()) != 0) {
            if (error_.empty()) error_ = ErrnoText();
            Discard();
            return false;
        }
        // The temporary name is gone after the rename. Clearing it keeps the destructor from
        // unlinking a file that is no longer this object's.
        temp_.clear();
        ReleaseLock();
        // Without this the rename itself may be lost on power loss, leaving the old file.
        SyncFolder(ParentOf(target_));
        return true;
    }
    // A FIFO that nobody reads would block the run for ever; say so instead.
    int out = ::open(target_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
    if (out < 0) {
        // Opening a FIFO for writing without blocking fails with ENXIO when it has no reader.
        error_ = errno == ENXIO ? std::string("nothing reads from it") : ErrnoText();
        ::close(in);
        Discard();
        return false;
    }
    ::fcntl(out, F_SETFL, ::fcntl(out, F_GETFL) & ~O_NONBLOCK);
    bool ok = true;
    char buffer[1 << 16];
    while (ok) {
        ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        ok = WriteAll(out, buffer, static_cast<std::size_t>(n));
    }
    if (!ok) error_ = ErrnoText();
    struct stat st {};
    // Reached with a regular file when the target is a link to one. Devices and FIFOs are left out
    // because fsync fails on many of them.
    if (ok && ::fstat(out, &st) == 0 && S_ISREG(st.st_mode) && ::fsync(out) != 0) {
        ok = false;
        error_ = ErrnoText();
    }
    // Some file systems report a failed write only at close, so its result counts, but it must not
    // replace an earlier error.
    if (::close(out) != 0 && ok) {
        ok = false;
        error_ = ErrnoText();
    }
    ::close(in);
    Discard();
    return ok;
}

// The name is removed before the lock is dropped, so that the file is never seen unlocked under
// its temporary name. With nothing begun this does nothing, which lets Begin, Commit and the
// destructor call it freely.
void OutputFile::Discard() {
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
    ReleaseLock();
}

void OutputFile::ReleaseLock() {
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
}

// An empty `why` is the mark of success. On any failure the destructor of `out` removes the
// temporary file.
bool WriteFileAtomic(const fs::path& path, std::string_view bytes, std::string* reason) {
    OutputFile out;
    std::string why;
    if (!out.Begin(path)) {
        why = out.error();
    } else {
        // This is a second descriptor beside the one that holds the lock. An flock lock belongs to
        // its own open file, so closing this one leaves the file locked until Commit is done.
        int fd = ::open(out.TempPath().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        bool written = fd >= 0 && WriteAll(fd, bytes.data(), bytes.size());
        if (!written) why = ErrnoText();
        if (fd >= 0 && ::close(fd) != 0 && written) {
            written = false;
            why = ErrnoText();
        }
        if (written && !out.Commit()) why = out.error();
    }
    if (why.empty()) return true;
    ENGINE_LOG_ERROR("cannot write {}: {}", path.string(), why);
    if (reason) *reason = std::move(why);
    return false;
}

bool WriteFileAtomic(const fs::path& path, const std::vector<std::uint8_t>& bytes, std::string* reason) {
    return WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                           reason);
}

} // namespace engine::store
