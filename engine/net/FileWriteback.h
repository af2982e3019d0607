#pragma once
// Asks the disk to start writing a growing file's bytes while more of them still arrive, so that
// the flush at the end finds little left to do. Starting writeback can block for as long as the
// disk's queue is full, so a worker thread does it and the writer only counts bytes.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace engine::net {

/// Writeback of one open file, started step by step on a worker.
class FileWriteback {
public:
    /// Bytes that make one step: the worker is woken once per step, never per write.
    static constexpr std::uint64_t STEP = 1u << 20;

    FileWriteback() = default;
    /// Stops the worker.
    ~FileWriteback();
    FileWriteback(const FileWriteback&) = delete;
    FileWriteback& operator=(const FileWriteback&) = delete;

    /// Follows this file descriptor from its start (stops following an earlier one).
    void Follow(int fd);
    /// The file now holds `total` bytes; wakes the worker when a step's worth is waiting.
    void Written(std::uint64_t total);
    /// Stops and joins the worker; the file descriptor is no longer touched afterwards.
    void Stop();

private:
    void Run();

    int fd_ = -1;
    std::uint64_t announced_ = 0; // writer side: the last total passed to the worker
    std::mutex mutex_;
    std::condition_variable wake_;
    std::uint64_t pending_ = 0; // guarded: bytes the worker should have started
    bool stop_ = false;         // guarded
    std::thread worker_;
};

} // namespace engine::net
