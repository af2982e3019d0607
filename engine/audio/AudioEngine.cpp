/*
 * Sends commands from the main thread to the renderer and brings back what the renderer returns:
 * clips, captured frames and drop counts. Sources and mixer groups both go through Submit, and
 * every later pass over returned clips ends loans made by the clip keeper. Whether clock_ is set
 * decides the mode: empty means this thread renders in pieces through the Pump calls, set means a
 * device or another thread renders while this side only queues, waits and drains. Opening a device
 * therefore sets the clock before the callback starts, and closing one clears it only after the
 * callback has stopped.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioSource.h"
#include "engine/debug/Log.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace engine::audio {

namespace {

// Pumped rendering goes in pieces this size so the capture queue never fills up.
constexpr int PUMP_CHUNK_FRAMES = 4096;
// How long the main thread waits for the callback to make room or finish a block.
constexpr auto CALLBACK_WAIT = std::chrono::milliseconds(250);
// Distance to a whole frame below which pumped time counts as that frame.
constexpr double WHOLE_FRAME_TOLERANCE = 1e-6;

// Raises each setting to a usable minimum, so zero or negative sizes still give a working
// renderer. The floor of one voice is also what lets DspTimeNow read slot 0 without a check.
AudioRendererLimits LimitsOf(const AudioEngineSettings& s) {
    AudioRendererLimits limits;
    limits.voices = std::max(1, s.maxSources);
    limits.oneShots = std::max(1, s.maxOneShots);
    limits.groups = std::max(1, s.maxGroups);
    limits.commands = std::max(16, s.commandCapacity);
    return limits;
}

// Doubles from 128 until the wish is met or 512 is reached: 300 goes 128, 256, 512, while 100
// stays at 128 and 2000 ends at 512.
int DeviceBufferFrames(int wanted) {
    int frames = 128;
    while (frames < wanted && frames < 512) frames *= 2;
    return frames;
}

std::int64_t SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

AudioEngine::AudioEngine(const AudioEngineSettings& settings)
    : settings_(settings), renderer_(LimitsOf(settings)),
      mixer_(std::max(1, settings.maxGroups),
             [this](int group, float gain) {
                 AudioCommand c;
                 c.type = AudioCommandType::SET_GROUP_GAIN;
                 c.group = group;
                 c.value = gain;
                 Submit(c);
             }),
      owners_(static_cast<std::size_t>(renderer_.VoiceCount()), nullptr),
      scratch_(static_cast<std::size_t>(PUMP_CHUNK_FRAMES) * OUTPUT_CHANNELS),
      captureBuffer_(static_cast<std::size_t>(PUMP_CHUNK_FRAMES) * OUTPUT_CHANNELS) {}

// The device closes first, so its callback can no longer touch the renderer, and the capture then
// finishes with its last frames written. Callers own their sources and may keep them longer than
// the engine, so each one still attached is detached here.
AudioEngine::~AudioEngine() {
    CloseDevice();
    StopCapture();
    for (AudioSource*& owner : owners_) {
        if (owner != nullptr) owner->Detach();
        owner = nullptr;
    }
    // Nothing renders any more, so no pointer lent to the render side can be read again.
    keeper_.Clear();
}

std::unique_ptr<AudioSource> AudioEngine::CreateSource() {
    return std::make_unique<AudioSource>(*this);
}

// The index found in owners_ doubles as the renderer's voice slot. When no slot is free, the
// result is -1 and `generation` is left as it was.
int AudioEngine::AttachSource(AudioSource& source, std::uint64_t& generation) {
    auto free = std::find(owners_.begin(), owners_.end(), nullptr);
    if (free == owners_.end()) {
        ENGINE_LOG_ERROR("Audio: all {} sources are in use; the new source stays silent", owners_.size());
        return -1;
    }
    *free = &source;
    const int slot = static_cast<int>(free - owners_.begin());
    generation = NextGeneration();
    AudioCommand c;
    c.type = AudioCommandType::ACQUIRE_VOICE;
    c.slot = slot;
    c.generation = generation;
    Submit(c);
    return slot;
}

void AudioEngine::DetachSource(AudioSource& source, int slot) {
    // A source that never got a slot passes -1 and stops here. The owner comparison keeps a source
    // from releasing a slot that now belongs to another one.
    if (slot < 0 || slot >= static_cast<int>(owners_.size()) ||
        owners_[static_cast<std::size_t>(slot)] != &source) {
        return;
    }
    // The slot is free for a new source at once, because that source's ACQUIRE_VOICE is queued
    // behind this release.
    owners_[static_cast<std::size_t>(slot)] = nullptr;
    AudioCommand c;
    c.type = AudioCommandType::RELEASE_VOICE;
    c.slot = slot;
    c.generation = NextGeneration();
    Submit(c);
}

// Tries the queue once, then makes room according to the mode. With a callback this can block the
// main thread for about 250 ms before the command is given up.
void AudioEngine::Submit(const AudioCommand& command) {
    CollectReturnedClips();
    if (renderer_.Submit(command)) return;
    if (!IsCallbackDriven()) {
        // Pumped: this thread is the render thread, so the queue can be applied right here.
        renderer_.ProcessCommands();
        CollectReturnedClips();
        if (renderer_.Submit(command)) return;
    } else {
        const auto deadline = std::chrono::steady_clock::now() + CALLBACK_WAIT;
        while (std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            CollectReturnedClips();
            if (renderer_.Submit(command)) return;
        }
    }
    ENGINE_LOG_ERROR("Audio: the command queue stays full; a command was dropped");
    // The renderer never received this command and so will never return its clip; the loan has to
    // end here or the clip would stay held.
    keeper_.GiveBack(command.clip);
}

void AudioEngine::CollectReturnedClips() {
    const AudioClip* clip = nullptr;
    while (renderer_.TakeReturnedClip(clip)) keeper_.GiveBack(clip);
}

void AudioEngine::OpenDeviceInBackground() {
    if (HasDevice() || DeviceOpening() || IsCallbackDriven()) return;
    const int frames = DeviceBufferFrames(settings_.deviceBufferFrames);
    // The worker hands its device over only through the future. device_ and clock_ are left to the
    // main thread, which sets them in SettleDevice.
    opening_ = std::async(std::launch::async, [this, frames] {
        auto device = std::make_unique<AudioDevice>();
        if (!device->OpenPaused(renderer_, frames)) device.reset();
        AudioDevice::ReleaseThreadState();
        return device;
    });
}

// True means that no open is pending any more, not that a device exists; HasDevice tells that.
bool AudioEngine::SettleDevice(bool wait) {
    if (!opening_.valid()) return true;
    if (!wait && opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    std::unique_ptr<AudioDevice> device = opening_.get();
    // The open failed, or another thread was declared as the renderer in the meantime. In the
    // second case the paused device is closed by its destructor without ever having rendered.
    if (!device || IsCallbackDriven()) return true;
    // Callback mode must be in place before the first callback can run.
    SetCallbackDriven(&SteadyNs);
    device_ = std::move(device);
    device_->Start();
    return true;
}

bool AudioEngine::OpenDevice() {
    // Waits for a pending background open, so that two devices never render from the same
    // renderer.
    SettleDevice(true);
    if (HasDevice()) return true;
    if (IsCallbackDriven()) {
        ENGINE_LOG_WARN("Audio: another thread renders; no device opened");
        return false;
    }
    auto device = std::make_unique<AudioDevice>();
    // Callback mode must be in place before the first callback can run.
    SetCallbackDriven(&SteadyNs);
    if (!device->Open(renderer_, DeviceBufferFrames(settings_.deviceBufferFrames))) {
        SetCallbackDriven({});
        return false;
    }
    device_ = std::move(device);
    return true;
}

void AudioEngine::CloseDevice() {
    // Also waits for the worker, which holds a reference to renderer_ and must not outlive it.
    SettleDevice(true);
    if (!device_) return;
    device_->Close();
    device_.reset();
    SetCallbackDriven({});
}

bool AudioEngine::HasDevice() const {
    return device_ && device_->IsOpen();
}

void AudioEngine::SetCallbackDriven(std::function<std::int64_t()> clockNs) {
    // Copied before the move below, since both sides need the clock: this one for time reads and
    // as the mode flag, the renderer for its own use.
    clock_ = clockNs;
    renderer_.SetClock(std::move(clockNs));
}

double AudioEngine::OutputLatency() const {
    return HasDevice() ? static_cast<double>(device_->BufferFrames()) / OUTPUT_RATE : 0.0;
}

std::string AudioEngine::OutputDeviceName() const {
    return HasDevice() ? device_->OutputName() : std::string();
}

OutputLatencyParts AudioEngine::OutputLatencyReport() const {
    OutputLatencyParts parts;
    if (!HasDevice()) return parts;
    parts.bufferFrames = device_->BufferFrames();
    parts.deviceBuffer = static_cast<double>(parts.bufferFrames) / OUTPUT_RATE;
    // The callback asks for one buffer at a time, so a command waits at most that long.
    parts.mixerQueue = parts.deviceBuffer;
    return parts;
}

void AudioEngine::Render(float* interleavedStereo, int frames) {
    if (interleavedStereo == nullptr || frames <= 0) return;
    // On the render thread only the renderer is touched. The capture file and the clip keeper
    // belong to the main thread, which serves them from Update.
    if (IsCallbackDriven()) {
        renderer_.Render(interleavedStereo, frames);
        return;
    }
    for (int done = 0; done < frames;) {
        // 10000 frames go as 4096, 4096 and 1808, with the capture queue emptied after each piece.
        const int n = std::min(frames - done, PUMP_CHUNK_FRAMES);
        renderer_.Render(interleavedStereo + static_cast<std::size_t>(done) * OUTPUT_CHANNELS, n);
        DrainCapture();
        done += n;
    }
    CollectReturnedClips();
}

void AudioEngine::PumpFrames(std::int64_t frames) {
    if (IsCallbackDriven()) {
        ENGINE_LOG_WARN("Audio: PumpFrames ignored while a device renders");
        return;
    }
    // Output nobody hears or records is not mixed; voices still advance exactly.
    renderer_.SetMixing(IsCapturing());
    while (frames > 0) {
        const int n = static_cast<int>(std::min<std::int64_t>(frames, PUMP_CHUNK_FRAMES));
        Render(scratch_.data(), n);
        frames -= n;
    }
    // Mixing is switched back on for direct calls to Render, whose caller wants the samples.
    renderer_.SetMixing(true);
}

void AudioEngine::PumpSeconds(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0) {
        ENGINE_LOG_WARN("Audio: PumpSeconds({}) ignored", seconds);
        return;
    }
    // Steps of 480.48 frames render 480, 480 and then 481, as the remainder grows from 0.48 to
    // 0.96 and then passes a whole frame.
    pumpRemainder_ += seconds * OUTPUT_RATE;
    double whole = std::floor(pumpRemainder_);
    const double nearest = std::round(pumpRemainder_);
    // 1/60 s is 800.0000000000001 frames in doubles; such dust must not drop or add a frame.
    if (std::abs(pumpRemainder_ - nearest) < WHOLE_FRAME_TOLERANCE) whole = nearest;
    pumpRemainder_ -= whole;
    // Rounding up to the nearest frame can leave a tiny negative remainder, which is cleared here
    // so that it does not build up over many calls.
    if (std::abs(pumpRemainder_) < WHOLE_FRAME_TOLERANCE) pumpRemainder_ = 0.0;
    PumpFrames(static_cast<std::int64_t>(whole));
}

void AudioEngine::Update() {
    CollectReturnedClips();
    DrainCapture();
    ReportDrops();
}

double AudioEngine::DspTime() const {
    return static_cast<double>(DspFrames()) / OUTPUT_RATE;
}

double AudioEngine::DspTimeNow() const {
    if (!Interpolates()) return DspTime();
    // Any voice slot carries the block's clock reading; slot 0 always exists.
    const VoiceSnapshot s = ReadVoice(0);
    // A clock reading older than the block's stamp counts as no time passed. With a snapshot at
    // frame 48000 and 256-frame blocks, 2 ms later gives 1.002 s, but 20 ms later gives only about
    // 1.0053 s.
    const double elapsed = static_cast<double>(std::max<std::int64_t>(0, NowNs() - s.stampNs)) * 1e-9;
    const double block = static_cast<double>(s.blockFrames) / OUTPUT_RATE;
    return static_cast<double>(s.dspFrames) / OUTPUT_RATE + std::min(elapsed, block);
}

void AudioEngine::DrainCapture() {
    for (;;) {
        // The count is in floats, not frames, hence the divisions by the channel count below.
        const std::size_t n = renderer_.TakeCaptured(captureBuffer_.data(), captureBuffer_.size());
        if (n == 0) break;
        writer_.Write(captureBuffer_.data(), static_cast<std::int64_t>(n / OUTPUT_CHANNELS));
        if (mixListener_) mixListener_(captureBuffer_.data(), static_cast<int>(n / OUTPUT_CHANNELS));
    }
}

void AudioEngine::SetMixListener(std::function<void(const float*, int)> listener) {
    mixListener_ = std::move(listener);
    // Frames still queued for a listener that left are drained to nobody.
    renderer_.SetCapture(IsCapturing() || mixListener_);
}

void AudioEngine::WaitForBlock() const {
    const std::uint64_t blocks = renderer_.BlocksRendered();
    // The deadline ends the wait when the renderer has stalled and the block count no longer
    // moves.
    const auto deadline = std::chrono::steady_clock::now() + CALLBACK_WAIT;
    while (renderer_.BlocksRendered() == blocks && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool AudioEngine::StartCapture(const std::filesystem::path& path, WavSampleFormat format) {
    if (IsCapturing()) StopCapture();
    if (!writer_.Open(path, format, OUTPUT_RATE, OUTPUT_CHANNELS)) return false;
    // Frames left from an earlier capture belong to no file.
    while (renderer_.TakeCaptured(captureBuffer_.data(), captureBuffer_.size()) > 0) {
    }
    renderer_.SetCapture(true);
    ENGINE_LOG_INFO("Audio capture: recording to {}", path.string());
    return true;
}

bool AudioEngine::StopCapture() {
    if (!IsCapturing()) return false;
    // Capturing goes on in the renderer while a listener still wants the frames.
    renderer_.SetCapture(static_cast<bool>(mixListener_));
    // A block in flight may still be copying frames that belong to this file.
    if (IsCallbackDriven()) WaitForBlock();
    DrainCapture();
    // Must come before the file is closed, because lost frames are only logged while IsCapturing
    // is true.
    ReportDrops();
    return writer_.Close();
}

// The renderer's counters only add up, so the difference from the last report is logged: going
// from 5 to 8 reports 3.
void AudioEngine::ReportDrops() {
    const std::uint64_t oneShots = renderer_.DroppedOneShots();
    if (oneShots != reportedOneShotDrops_) {
        ENGINE_LOG_WARN("Audio: {} one-shots dropped, all {} one-shot voices busy",
                        oneShots - reportedOneShotDrops_, renderer_.OneShotCount());
        reportedOneShotDrops_ = oneShots;
    }
    const std::uint64_t capture = renderer_.DroppedCaptureFrames();
    if (capture != reportedCaptureDrops_) {
        // Only a recording misses them; a listener (a spectrum view) just skips ahead.
        if (IsCapturing())
            ENGINE_LOG_WARN("Audio capture: {} frames lost (the main thread fell behind)",
                            capture - reportedCaptureDrops_);
        // Brought up to date even when nothing records, so that a later recording is not charged
        // with these losses.
        reportedCaptureDrops_ = capture;
    }
}

bool AudioEngine::IsWirelessOutput() const {
    // An override of false also wins over the environment variable.
    if (wirelessOverride_) return *wirelessOverride_;
    const char* value = std::getenv(WIRELESS_ENVIRONMENT);
    return value != nullptr && std::strcmp(value, "1") == 0;
}

} // namespace engine::audio
