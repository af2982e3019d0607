#pragma once
// The file side of a download: bytes go to a fresh temporary file beside the target, and only a
// finished download is renamed over it. A failed or abandoned download leaves the target as it was
// and no temporary file behind.
//
// The disk starts writing the bytes while the transfer still runs (FileWriteback), so the flush
// that has to precede the rename finds little left to do.

#include "engine/net/FileWriteback.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace engine::net {

/// A download's destination file, written through a temporary and committed by rename.
class DownloadFile {
public:
    DownloadFile() = default;
    /// Discards the temporary file when the download was never committed.
    ~DownloadFile();
    DownloadFile(const DownloadFile&) = delete;
    DownloadFile& operator=(const DownloadFile&) = delete;

    /// Creates the target's parent folders and a new temporary file beside it. False on failure.
    bool Open(const std::filesystem::path& target);
    /// Appends bytes to the temporary file. False when the write fails or nothing is open.
    bool Write(const char* data, std::size_t size);
    /// Waits until the temporary file's bytes are on disk; the file stays open. False on failure.
    bool Flush();
    /// Flushes (unless Flush already did) and closes the temporary file and renames it over the
    /// target. False on failure, in which case the temporary file is removed.
    bool Commit();
    /// Closes and removes the temporary file; the target is untouched.
    void Discard();
    /// True between a successful Open and Commit or Discard.
    bool IsOpen() const { return fd_ >= 0; }
    /// The temporary file's path while open (empty otherwise).
    const std::filesystem::path& TempPath() const { return temp_; }

private:
    int fd_ = -1;
    std::uint64_t written_ = 0;
    bool flushed_ = false;
    std::filesystem::path target_;
    std::filesystem::path temp_;
    FileWriteback writeback_; // last: stopped before the file descriptor goes
};

} // namespace engine::net
