#pragma once
// The audio engine: the mixer of the whole game. It owns the render side, the mixer groups, the
// voice slots of the sources, the output device and the capture.
//
// Two ways to drive it:
// - Callback: OpenDevice opens an SDL output whose callback renders each buffer. If no device
//   can be opened the engine says so in the log and stays pumped. SetCallbackDriven does the same
//   for any other thread that calls Render.
// - Pumped (headless): nothing renders on its own; the frame loop calls PumpSeconds with each
//   frame's time (or PumpFrames with exact frame counts), which renders on the calling thread.
//
// Everything except Render is for the main thread. Commands reach the render side through a
// lock-free queue; clips stay alive here until the render side hands them back.

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRenderer.h"
#include "engine/audio/ClipKeeper.h"
#include "engine/audio/WavWriter.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::audio {

class AudioDevice;
class AudioSource;

/// Where the output latency of the engine comes from, in seconds.
struct OutputLatencyParts {
    /// One buffer of the output device: what is handed to the device plays this much later.
    double deviceBuffer = 0;
    /// The wait of a command (a play, a seek) until the device's next callback takes it, at most
    /// one callback's frames.
    double mixerQueue = 0;
    /// Frames per device buffer (0 without a device).
    int bufferFrames = 0;
    /// Both together: the latest a sound started now can be heard.
    double Total() const { return deviceBuffer + mixerQueue; }
};

/// Sizes of an AudioEngine, fixed when it is made.
struct AudioEngineSettings {
    /// Sources that can exist at once.
    int maxSources = 256;
    /// One-shots that can sound at once, over all sources.
    int maxOneShots = 128;
    /// Mixer groups, master included.
    int maxGroups = 64;
    /// Commands that can wait between two render blocks.
    int commandCapacity = 8192;
    /// Frames per device buffer (a power of two from 128 to 512). 256 keeps a command's wait for
    /// the next callback, and the buffer itself, at 5.3 ms each.
    int deviceBufferFrames = 256;
};

/// Mixer, sources, groups, device and capture of one run.
class AudioEngine {
public:
    /// Name of the environment variable that, set to "1", reports a wireless output.
    static constexpr const char* WIRELESS_ENVIRONMENT = "OSTREBAY_AUDIO_WIRELESS";

    /// Makes a pumped engine with nothing playing.
    explicit AudioEngine(const AudioEngineSettings& settings = {});
    /// Closes the device, finishes the capture file and silences every remaining source.
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    /// A new source of this engine (silent, logged, when every slot is taken).
    std::unique_ptr<AudioSource> CreateSource();
    /// The mixer groups and exposed parameters.
    AudioMixer& Mixer() { return mixer_; }

    /// Opens the default output device and renders from its callback. False (logged) when no
    /// device can be opened: the engine then stays pumped.
    bool OpenDevice();
    /// Starts opening the default output on a worker thread, so that start-up does not wait on
    /// the driver probe. Until it is settled nothing is rendered: commands queue and every sound
    /// starts, from its beginning, once the device runs (or, with no device, once pumping resumes).
    void OpenDeviceInBackground();
    /// True while a background open has not been settled.
    bool DeviceOpening() const { return opening_.valid(); }
    /// Main thread: takes over the device a background open made, once it is done (`wait`: waits
    /// for it). True when the open is settled (or none was pending).
    bool SettleDevice(bool wait);
    /// Closes the device; the engine is pumped again.
    void CloseDevice();
    /// True while an output device is open.
    bool HasDevice() const;
    /// Declares that another thread calls Render from now on and that main-thread time reads
    /// interpolate with `clockNs` (nanoseconds, monotonic). An empty function returns to pumping.
    /// Set it while nothing renders.
    void SetCallbackDriven(std::function<std::int64_t()> clockNs);
    /// True when a device or another thread renders.
    bool IsCallbackDriven() const { return static_cast<bool>(clock_); }
    /// True when what is rendered can be heard or recorded: a device or another thread renders,
    /// or a capture runs. Pumped runs without a capture neither mix nor need music samples.
    bool IsAudible() const { return IsCallbackDriven() || IsCapturing() || DeviceOpening(); }
    /// Estimated output latency in seconds (device buffer / rate); 0 without a device.
    double OutputLatency() const;
    /// The name of the output the open device plays through; empty without a device or when the
    /// driver does not say.
    std::string OutputDeviceName() const;
    /// The output latency in its parts; all zero without a device (pumped runs start sounds in
    /// the block they are asked for).
    OutputLatencyParts OutputLatencyReport() const;

    /// Mixes `frames` frames into `interleavedStereo` (2 × frames floats, overwritten). Called by
    /// the device callback, by a thread declared with SetCallbackDriven, or on the main thread
    /// when pumped.
    void Render(float* interleavedStereo, int frames);
    /// Pumped only: renders exactly `frames` frames now (output discarded, captured if capturing;
    /// without a capture voices only advance).
    void PumpFrames(std::int64_t frames);
    /// Pumped only: renders the frames of `seconds` more audio time, carrying the fraction of a
    /// frame to the next call, so that 60 calls of 1/60 s render exactly 48000 frames.
    void PumpSeconds(double seconds);
    /// Main thread, once per frame: takes back released clips, writes captured frames, reports
    /// what the render side had to drop.
    void Update();
    /// The DSP clock: seconds of audio rendered.
    double DspTime() const;
    /// The DSP clock as of this moment: pumped, exactly DspTime(); with a device, interpolated from
    /// the last block by the clock, never more than one block ahead. The base for PlayScheduled
    /// times that must fall a given time from now.
    double DspTimeNow() const;
    /// Frames of audio rendered.
    std::int64_t DspFrames() const { return renderer_.DspFrames(); }

    /// Records every rendered frame to a WAV file from now on; false (logged) when it cannot be
    /// created. A running capture is finished first.
    bool StartCapture(const std::filesystem::path& path, WavSampleFormat format = WavSampleFormat::FLOAT32);
    /// Finishes the capture file (flushed and closed); false when none runs or it failed.
    bool StopCapture();
    /// True while capturing.
    bool IsCapturing() const { return writer_.IsOpen(); }
    /// Why the last capture could not be started or completed (empty when it could).
    const std::string& CaptureError() const { return writer_.error(); }
    /// Main thread: hands every frame rendered from now on to `listener` (interleaved stereo, a
    /// frame count), from the frame loop's update as a capture gets them; an empty function stops
    /// it. A pumped run that nobody hears or records renders silence, and so hands silence. One
    /// listener at a time: a new one replaces the last.
    void SetMixListener(std::function<void(const float*, int)> listener);

    /// Whether the output is a wireless (Bluetooth) device: the override when set, else the
    /// environment variable WIRELESS_ENVIRONMENT == "1", else false.
    bool IsWirelessOutput() const;
    /// Overrides IsWirelessOutput (a setting); nullopt returns to the environment.
    void SetWirelessOverride(std::optional<bool> wireless) { wirelessOverride_ = wireless; }

private:
    friend class AudioSource;

    int AttachSource(AudioSource& source, std::uint64_t& generation);
    void DetachSource(AudioSource& source, int slot);
    void Submit(const AudioCommand& command);
    const AudioClip* LendClip(const AudioClipPtr& clip) { return keeper_.Lend(clip); }
    std::uint64_t NextGeneration() { return ++generation_; }
    VoiceSnapshot ReadVoice(int slot) const { return renderer_.ReadVoice(slot); }
    bool Interpolates() const { return IsCallbackDriven(); }
    std::int64_t NowNs() const { return clock_ ? clock_() : 0; }
    void CollectReturnedClips();
    void DrainCapture();
    void WaitForBlock() const;
    void ReportDrops();

    AudioEngineSettings settings_;
    AudioRenderer renderer_;
    AudioMixer mixer_;
    ClipKeeper keeper_;
    std::unique_ptr<AudioDevice> device_;
    std::future<std::unique_ptr<AudioDevice>> opening_;
    std::function<std::int64_t()> clock_;
    std::vector<AudioSource*> owners_;
    std::uint64_t generation_ = 0;
    std::vector<float> scratch_;
    std::vector<float> captureBuffer_;
    WavWriter writer_;
    std::function<void(const float*, int)> mixListener_;
    double pumpRemainder_ = 0.0;
    std::uint64_t reportedOneShotDrops_ = 0;
    std::uint64_t reportedCaptureDrops_ = 0;
    std::optional<bool> wirelessOverride_;
};

} // namespace engine::audio
