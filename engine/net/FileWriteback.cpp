#include "engine/net/FileWriteback.h"

#include <fcntl.h>

namespace engine::net {
namespace {
constexpr std::uint64_t PAGE_ALIGN = 64 * 1024;
} // namespace

FileWriteback::~FileWriteback() {
    Stop();
}

void FileWriteback::Follow(int fd) {
    Stop();
    fd_ = fd;
    announced_ = 0;
    pending_ = 0;
    stop_ = false;
}

void FileWriteback::Written(std::uint64_t total) {
    if (fd_ < 0 || total - announced_ < STEP) return;
    announced_ = total;
    {
        std::lock_guard lock(mutex_);
        pending_ = total;
    }
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    wake_.notify_one();
}

void FileWriteback::Stop() {
    if (worker_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        worker_.join();
    }
    fd_ = -1;
}

void FileWriteback::Run() {
    std::uint64_t started = 0;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stop_ || (pending_ & ~(PAGE_ALIGN - 1)) > started; });
        if (stop_) return;
        // Whole pages behind the write position only: a page under writeback makes the next
        // write into it wait, and that write runs on the frame thread.
        const std::uint64_t end = pending_ & ~(PAGE_ALIGN - 1);
        lock.unlock();
        // Only starts the writing (does not wait for it); a failure shows in the final flush.
        ::sync_file_range(fd_, static_cast<off_t>(started), static_cast<off_t>(end - started),
                          SYNC_FILE_RANGE_WRITE);
        started = end;
        lock.lock();
    }
}

} // namespace engine::net
