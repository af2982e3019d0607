/*
 * Makes scratch folders, round-trips sound files through libsndfile and builds small synthetic
 * clips. Samples are interleaved floats throughout. ClickClip and ConstantClip fill a buffer and
 * pass it to MonoClip, which wraps it as a one-channel clip at 48000. A file that cannot be opened
 * comes back as false from the writer and as an empty SoundFile from the reader.
 */
#include "AudioTestFiles.h"

#include <atomic>
#include <cmath>
#include <numbers>
#include <sndfile.h>
#include <unistd.h>

namespace engine::audio::test {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    // The process id keeps parallel test processes apart, and the atomic counter keeps apart
    // several folders within one process.
    path_ = std::filesystem::temp_directory_path() /
            ("ostrebay-audio-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so a folder left by a killed run may already have this name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // With an error code the removal reports failure instead of throwing, which in a destructor
    // would end the process.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

bool WriteSoundFile(const std::filesystem::path& path, int format, const std::vector<float>& samples,
                    int channels, int rate) {
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) return false;
    const sf_count_t frames = static_cast<sf_count_t>(samples.size()) / channels;
    const bool ok = sf_writef_float(file, samples.data(), frames) == frames;
    // The close comes first in the expression, so the file is closed even when the write fell
    // short.
    return sf_close(file) == 0 && ok;
}

SoundFile ReadSoundFile(const std::filesystem::path& path) {
    SoundFile out;
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) return out;
    out.channels = info.channels;
    out.rate = info.samplerate;
    out.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t got = sf_readf_float(file, out.samples.data(), info.frames);
    // Trims to the frames really decoded, which can be fewer than the header announced.
    out.samples.resize(static_cast<std::size_t>(got * info.channels));
    sf_close(file);
    return out;
}

AudioClipPtr MonoClip(const std::string& name, std::vector<float> samples) {
    return AudioClip::FromSamples(name, std::move(samples), 1, 48000);
}

AudioClipPtr ClickClip(int frames) {
    std::vector<float> samples(static_cast<std::size_t>(frames), 0.0f);
    samples[0] = 1.0f;
    return MonoClip("click", std::move(samples));
}

AudioClipPtr ConstantClip(int frames, float value) {
    return MonoClip("constant", std::vector<float>(static_cast<std::size_t>(frames), value));
}

std::vector<float> Sine(int frames, double hz, int channels, int rate) {
    std::vector<float> out(static_cast<std::size_t>(frames * channels));
    for (int i = 0; i < frames; ++i) {
        const float v = static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * hz * i / rate));
        // Each channel gets the same value: in stereo, frame 3 fills indexes 6 and 7.
        for (int c = 0; c < channels; ++c) out[static_cast<std::size_t>(i * channels + c)] = v;
    }
    return out;
}

} // namespace engine::audio::test
