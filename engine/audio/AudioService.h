#pragma once
// The run's audio engine, reachable from game code. Headless runs pump it by exactly each frame's
// time; window runs open the output device once and let its callback render.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"

#include <filesystem>
#include <optional>
#include <string>

namespace engine::audio {

/// Owner of the process-wide AudioEngine.
class AudioService {
public:
    /// The audio engine (made on first use, pumped until a device is opened).
    static AudioEngine& Get();
    /// True once Get has made it.
    static bool Exists();
    /// Opens the output device (window runs); false when none could be opened.
    static bool OpenDevice();
    /// Opens the output device on a worker (window runs), so that the first frames do not wait on
    /// it; the frame loop takes it over once it is open (AudioEngine::OpenDeviceInBackground).
    static void OpenDeviceInBackground();
    /// Records the whole mix to a WAV file from now on.
    static bool CaptureTo(const std::filesystem::path& wavFile);
    /// Loads a music file for this run: streamed when the run can be heard or recorded (a device or
    /// a capture), else read as length only, so that nothing is decoded that nobody hears while
    /// positions, seeks and ends stay those of the decoded clip. Null (logged) on failure.
    static AudioClipPtr LoadMusic(const std::filesystem::path& file);
    /// Destroys the engine (finishing any capture); the next Get makes a fresh one.
    static void Shutdown();
    /// Why the last capture was not written in full ("cannot write 'x.wav': ..."), empty when it
    /// was or none was made. Kept past Shutdown, for the run's exit status.
    static const std::string& CaptureError();
};

} // namespace engine::audio
