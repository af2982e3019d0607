/*
 * Stages a file in a temporary beside the target and swaps it in with a rename. Open sets up the
 * descriptor that Write, Flush, Commit and Discard all test first; a negative one makes them
 * return at once. Write also reports the running total to the writeback helper, which holds the
 * same descriptor, so the helper is stopped before each close.
 */
#include "engine/net/DownloadFile.h"

#include "engine/debug/Log.h"
#include "engine/store/FileIO.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace engine::net {
namespace fs = std::filesystem;

DownloadFile::~DownloadFile() {
    Discard();
}

bool DownloadFile::Open(const fs::path& target) {
    // A second Open drops the earlier temporary first, so its descriptor does not leak.
    Discard();
    if (target.empty() || !target.has_filename()) {
        ENGINE_LOG_ERROR("download: no file name in target path '{}'", target.string());
        return false;
    }
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // A unique name per download, so two transfers to one target never interleave their bytes.
    std::string pattern = target.string() + ".XXXXXX.part";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // The 5 is the length of ".part", the suffix mkstemps keeps while it replaces the six X's
    // before it.
    int fd = ::mkstemps(name.data(), 5);
    if (fd < 0) {
        ENGINE_LOG_ERROR("download: cannot create a file beside {}: {}", target.string(),
                         std::strerror(errno));
        return false;
    }
    ::fchmod(fd, 0644);
    fd_ = fd;
    written_ = 0;
    flushed_ = false;
    writeback_.Follow(fd);
    target_ = target;
    temp_ = fs::path(name.data());
    return true;
}

bool DownloadFile::Write(const char* data, std::size_t size) {
    if (fd_ < 0) return false;
    // A write may take only part of the buffer: of 1000 bytes it may accept 600, and the loop then
    // sends the last 400. EINTR moved nothing and is retried.
    while (size > 0) {
        ssize_t n = ::write(fd_, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ENGINE_LOG_ERROR("download: write failed for {}: {}", temp_.string(), std::strerror(errno));
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
        written_ += static_cast<std::uint64_t>(n);
    }
    writeback_.Written(written_);
    return true;
}

bool DownloadFile::Flush() {
    if (fd_ < 0) return false;
    writeback_.Stop();
    if (!flushed_) flushed_ = ::fsync(fd_) == 0;
    return flushed_;
}

bool DownloadFile::Commit() {
    if (fd_ < 0) return false;
    bool ok = Flush();
    // close comes first in the expression so that it runs even after a failed flush.
    ok = (::close(fd_) == 0) && ok;
    fd_ = -1;
    if (!ok || std::rename(temp_.c_str(), target_.c_str()) != 0) {
        ENGINE_LOG_ERROR("download: cannot replace {}: {}", target_.string(), std::strerror(errno));
        ::unlink(temp_.c_str());
        temp_.clear();
        return false;
    }
    temp_.clear();
    // The rename is on disk only once the folder is: a power loss would otherwise undo it.
    store::SyncFolder(target_.has_parent_path() ? target_.parent_path() : fs::path("."));
    return true;
}

void DownloadFile::Discard() {
    if (fd_ < 0) return;
    writeback_.Stop();
    ::close(fd_);
    fd_ = -1;
    ::unlink(temp_.c_str());
    temp_.clear();
}

} // namespace engine::net
