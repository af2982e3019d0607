#pragma once
// Sound files and clips made in code for the audio tests, and a temporary folder to hold them.

#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine::audio::test {

/// A folder under the system temp folder, removed with everything in it when destroyed.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    /// The folder.
    const std::filesystem::path& Path() const { return path_; }
    /// A path inside it.
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

/// Decoded contents of a sound file.
struct SoundFile {
    std::vector<float> samples;
    int channels = 0;
    int rate = 0;
    /// Frames in the file.
    long long Frames() const { return channels > 0 ? static_cast<long long>(samples.size()) / channels : 0; }
};

/// Writes interleaved samples with libsndfile; `format` is an SF_FORMAT_* major | subtype.
bool WriteSoundFile(const std::filesystem::path& path, int format, const std::vector<float>& samples,
                    int channels, int rate);
/// Reads a whole sound file with libsndfile; empty samples when it cannot be read.
SoundFile ReadSoundFile(const std::filesystem::path& path);

/// A mono clip at the output rate from the given samples.
AudioClipPtr MonoClip(const std::string& name, std::vector<float> samples);
/// `frames` frames of silence with 1.0 at frame 0.
AudioClipPtr ClickClip(int frames);
/// `frames` frames all equal to `value`.
AudioClipPtr ConstantClip(int frames, float value);
/// `frames` frames of a sine of `hz` at amplitude 0.5, `channels` channels at `rate`.
std::vector<float> Sine(int frames, double hz, int channels, int rate);

} // namespace engine::audio::test
