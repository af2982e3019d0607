#pragma once
// Records rendered audio to a WAV file (the --audio-out capture). The file is written under a
// temporary name and put in place when closed (store::OutputFile: renamed over a regular file,
// copied through to a device or FIFO), so a reader never sees half a recording.

#include "engine/store/FileIO.h"

#include <cstdint>
#include <filesystem>
#include <string>

struct sf_private_tag;

namespace engine::audio {

/// Sample encoding of a written WAV file.
enum class WavSampleFormat {
    FLOAT32, ///< 32-bit float, exactly what the mixer produced
    PCM16,   ///< 16-bit integer, clipped to [-1, 1]
};

/// Writes interleaved float frames to a WAV file with libsndfile.
class WavWriter {
public:
    WavWriter() = default;
    /// Closes the file if still open.
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    /// Starts a new file (closing any open one); false (logged) when it cannot be created.
    bool Open(const std::filesystem::path& path, WavSampleFormat format = WavSampleFormat::FLOAT32,
              int rate = 48000, int channels = 2);
    /// Appends frames; logs and stops writing on a write error.
    void Write(const float* interleaved, std::int64_t frames);
    /// Flushes, closes and moves the file to its name. False when the file could not be completed.
    bool Close();
    /// True between Open and Close.
    bool IsOpen() const { return file_ != nullptr; }
    /// Frames written since Open.
    std::int64_t FramesWritten() const { return frames_; }
    /// Why the last Open or Close failed (empty when it did not).
    const std::string& error() const { return error_; }

private:
    sf_private_tag* file_ = nullptr;
    std::filesystem::path path_;
    store::OutputFile output_;
    std::string error_;
    std::int64_t frames_ = 0;
    bool failed_ = false;
};

} // namespace engine::audio
