#include "engine/audio/AudioService.h"

#include <memory>

namespace engine::audio {
namespace {
std::unique_ptr<AudioEngine>& Slot() {
    static std::unique_ptr<AudioEngine> engine;
    return engine;
}
} // namespace

AudioEngine& AudioService::Get() {
    auto& e = Slot();
    if (!e) e = std::make_unique<AudioEngine>();
    return *e;
}

bool AudioService::Exists() {
    return Slot() != nullptr;
}

bool AudioService::OpenDevice() {
    return Get().OpenDevice();
}

bool AudioService::CaptureTo(const std::filesystem::path& wavFile) {
    return Get().StartCapture(wavFile);
}

void AudioService::Shutdown() {
    Slot().reset();
}

} // namespace engine::audio
