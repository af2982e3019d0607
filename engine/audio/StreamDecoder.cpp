#include "engine/audio/StreamDecoder.h"

#include "engine/audio/ClipStream.h"

#include <algorithm>
#include <chrono>

namespace engine::audio {

namespace {
// A ring holds seconds of audio; waking this often keeps it full with no signal from the mixer,
// which must not take locks.
constexpr auto IDLE_WAIT = std::chrono::milliseconds(2);
} // namespace

StreamDecoder& StreamDecoder::Get() {
    static StreamDecoder decoder;
    return decoder;
}

StreamDecoder::~StreamDecoder() {
    stop_.store(true);
    if (thread_.joinable()) thread_.join();
}

void StreamDecoder::Add(const std::shared_ptr<ClipStream>& stream) {
    std::lock_guard lock(mutex_);
    streams_.push_back(stream);
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
}

void StreamDecoder::Run() {
    std::vector<std::shared_ptr<ClipStream>> live;
    while (!stop_.load()) {
        {
            std::lock_guard lock(mutex_);
            live.clear();
            std::erase_if(streams_, [](const std::weak_ptr<ClipStream>& s) { return s.expired(); });
            for (const auto& s : streams_)
                if (auto held = s.lock()) live.push_back(std::move(held));
        }
        bool worked = false;
        for (const auto& stream : live) worked = stream->FillChunk() || worked;
        // The last holder may be this thread: a stream is then closed here, outside the lock.
        live.clear();
        if (!worked) std::this_thread::sleep_for(IDLE_WAIT);
    }
}

} // namespace engine::audio
