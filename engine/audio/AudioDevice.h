#pragma once
// The SDL output device. Its callback runs on SDL's audio thread and only calls
// AudioRenderer::Render, which neither allocates nor locks.

#include <cstdint>
#include <string>

namespace engine::audio {

class AudioRenderer;

/// One open SDL audio output at OUTPUT_RATE, float, stereo.
class AudioDevice {
public:
    AudioDevice() = default;
    /// Closes the device if open.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Opens the default output with a buffer of `bufferFrames` and starts calling
    /// `renderer.Render`. False (logged as a warning) when no device can be opened.
    bool Open(AudioRenderer& renderer, int bufferFrames);
    /// Open without starting: the callback does not run until Start. Safe off the main thread
    /// (the slow part, probing the drivers, can then run while the first frames are drawn).
    bool OpenPaused(AudioRenderer& renderer, int bufferFrames);
    /// Starts the callback of a device opened paused.
    void Start();
    /// Frees what SDL keeps for the calling thread (its error text): a worker that opened a device
    /// calls it before it ends, or it would be lost with the thread.
    static void ReleaseThreadState();
    /// Stops the callback and closes the device; returns once the callback can no longer run.
    void Close();
    /// True while open.
    bool IsOpen() const { return device_ != 0; }
    /// Frames per callback the device settled on.
    int BufferFrames() const { return bufferFrames_; }
    /// Name of the SDL audio driver in use, or empty.
    const char* DriverName() const;
    /// Name of the output the default device stood for when it was opened (the sound server's
    /// name of its sink, such as a headset's), or empty when the driver does not say.
    const std::string& OutputName() const { return outputName_; }

private:
    static void Callback(void* user, std::uint8_t* stream, int bytes);

    AudioRenderer* renderer_ = nullptr;
    std::uint32_t device_ = 0;
    int bufferFrames_ = 0;
    bool initialisedSubsystem_ = false;
    std::string outputName_;
};

} // namespace engine::audio
