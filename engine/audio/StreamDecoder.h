#pragma once
// The thread that keeps every background clip stream decoded ahead of its reader. Streams are held
// weakly: one whose last clip is gone drops out of the list. The thread starts with the first
// stream and ends with the program.

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::audio {

class ClipStream;

class StreamDecoder {
public:
    static StreamDecoder& Get();
    ~StreamDecoder();

    /// Keeps `stream` filled from now on.
    void Add(const std::shared_ptr<ClipStream>& stream);

private:
    StreamDecoder() = default;
    void Run();

    std::mutex mutex_;
    std::vector<std::weak_ptr<ClipStream>> streams_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace engine::audio
