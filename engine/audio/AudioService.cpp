#include "engine/audio/AudioService.h"

#include <memory>

namespace engine::audio {
namespace {
std::unique_ptr<AudioEngine>& Slot() {
    static std::unique_ptr<AudioEngine> engine;
    return engine;
}
std::string& LastCaptureError() {
    static std::string error;
    return error;
}
std::filesystem::path& CapturePath() {
    static std::filesystem::path path;
    return path;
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
    LastCaptureError().clear();
    CapturePath() = wavFile;
    if (Get().StartCapture(wavFile)) return true;
    LastCaptureError() = "cannot write '" + wavFile.string() + "': " + Get().CaptureError();
    return false;
}

void AudioService::OpenDeviceInBackground() {
    Get().OpenDeviceInBackground();
}

AudioClipPtr AudioService::LoadMusic(const std::filesystem::path& file) {
    // Heard music streams: from the decoder thread when a device or another thread mixes in real
    // time, decoded by the mixer itself when a pumped run records (it mixes faster than real time).
    auto& engine = Get();
    // How the music is read depends on who renders it: a device still opening is waited for.
    engine.SettleDevice(true);
    if (!engine.IsAudible()) return AudioClip::ReadLength(file);
    return AudioClip::OpenStream(file, engine.IsCallbackDriven());
}

void AudioService::Shutdown() {
    if (auto& e = Slot(); e && e->IsCapturing() && !e->StopCapture())
        LastCaptureError() = "cannot write '" + CapturePath().string() + "': " + e->CaptureError();
    Slot().reset();
}

const std::string& AudioService::CaptureError() {
    return LastCaptureError();
}

} // namespace engine::audio
