/*
 * Synthesises short tones from sums of sine waves and writes them with libsndfile. Vowel makes the
 * sung tones and PianoTone the struck ones, both returning mono float samples at the rate they are
 * given. WriteOgg stores one such buffer per file, while WriteVoiceBank joins three vowels in a
 * single WAV and describes their places in JSON. The rate passed to a generator must be the one
 * passed to the writer, or pitch and length change.
 */
#include "VoiceBank.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sndfile.h>
#include <vector>

namespace contentgen {

namespace {
constexpr int RATE = 48000;
constexpr float TAU = 6.28318530718f;
constexpr int KEYS[] = {48, 60, 72};
constexpr float SAMPLE_SECONDS = 0.6f;

// Equal temperament around key 69 at 440 Hz: 12 keys up doubles the frequency, so key 60 gives
// about 261.6 Hz and key 72 about 523.3 Hz.
float KeyFrequency(int key) {
    return 440.0f * std::pow(2.0f, static_cast<float>(key - 69) / 12.0f);
}

// An "ah": harmonics weighted by two vowel formants, a gentle vibrato and a soft attack and release.
// `open` moves the formants: 0 an "ah", 1 nearer an "oh".
std::vector<float> Vowel(int key, float seconds = SAMPLE_SECONDS, int rate = RATE, float open = 0.0f) {
    const float f0 = KeyFrequency(key);
    const std::size_t n = static_cast<std::size_t>(seconds * static_cast<float>(rate));
    // `open` slides the formants from 800 and 1200 Hz at 0 to 500 and 850 Hz at 1.
    const float first = 800.0f - 300.0f * open, second = 1200.0f - 350.0f * open;
    std::vector<float> s(n);
    auto formant = [](float f, float centre, float width) {
        const float d = (f - centre) / width;
        return std::exp(-d * d);
    };
    float phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        // The phase is summed sample by sample because the vibrato keeps changing the frequency,
        // by up to 0.6 percent at 5.5 Hz. Harmonics use multiples of this one phase and so stay in
        // tune with each other.
        phase += TAU * f0 * (1.0f + 0.006f * std::sin(TAU * 5.5f * t)) / static_cast<float>(rate);
        float v = 0;
        // Harmonics stop below 6000 Hz or 45 percent of the rate, whichever is lower, which keeps
        // them under half the rate, where they would alias. Key 48 gets 45 of them, key 72 gets
        // 11.
        for (int h = 1; static_cast<float>(h) * f0 < std::min(6000.0f, 0.45f * static_cast<float>(rate));
             ++h) {
            const float f = static_cast<float>(h) * f0;
            // The 0.15 keeps harmonics far from both formants audible. At 800 Hz with `open` 0 the
            // weight is about 0.15 + 1 + 0.10 = 1.25.
            const float weight = 0.15f + formant(f, first, 250) + 0.6f * formant(f, second, 300);
            v += weight / static_cast<float>(h) * std::sin(static_cast<float>(h) * phase);
        }
        // The ramps start at zero and end close to it, so samples laid end to end in the bank join
        // without a click.
        const float attack = std::min(1.0f, t / 0.04f), release = std::min(1.0f, (seconds - t) / 0.12f);
        s[i] = 0.25f * v * attack * release;
    }
    return s;
}
// A struck string: a few decaying partials, the upper ones dying faster.
std::vector<float> PianoTone(int key, float seconds, int rate) {
    const float f0 = KeyFrequency(key);
    const std::size_t n = static_cast<std::size_t>(seconds * static_cast<float>(rate));
    std::vector<float> s(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        float v = 0;
        // High keys lose partials to the 45 percent limit: at 22050 Hz, key 108 (about 4186 Hz)
        // keeps two of the six.
        for (int h = 1; h <= 6 && static_cast<float>(h) * f0 < 0.45f * static_cast<float>(rate); ++h)
            v += std::exp(-t * (3.0f + 2.0f * static_cast<float>(h))) / static_cast<float>(h * h) *
                 std::sin(TAU * f0 * static_cast<float>(h) * t);
        const float attack = std::min(1.0f, t / 0.004f), release = std::min(1.0f, (seconds - t) / 0.05f);
        s[i] = 0.35f * v * attack * release;
    }
    return s;
}

// Mono Ogg Vorbis at a low quality: these tones are short and many, and must stay small.
bool WriteOgg(const std::string& path, const std::vector<float>& samples, int rate) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) return false;
    double quality = 0.1;
    // The quality has to be set before the first samples are written, as the encoder is set up by
    // then.
    sf_command(f, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    const sf_count_t frames = static_cast<sf_count_t>(samples.size());
    bool ok = sf_writef_float(f, samples.data(), frames) == frames;
    ok &= sf_close(f) == 0;
    return ok;
}

constexpr int SMALL_RATE = 22050;
} // namespace

bool WriteLaneVoices(const std::string& folder, const std::string& name, const std::array<int, 4>& keys) {
    bool ok = true;
    // Dividing the lane by 3 spreads `open` evenly over the four lanes: 0, 1/3, 2/3 and 1.
    for (std::size_t lane = 0; lane < keys.size(); ++lane)
        ok &= WriteOgg(folder + "/" + name + "_lane" + std::to_string(lane) + ".ogg",
                       Vowel(keys[lane], 1.2f, SMALL_RATE, static_cast<float>(lane) / 3.0f), SMALL_RATE);
    return ok;
}

bool WriteInstrument(const std::string& folder) {
    return WriteOgg(folder + "/instrument1.ogg", PianoTone(60, 1.0f, SMALL_RATE), SMALL_RATE);
}

bool WritePianoSet(const std::string& folder) {
    bool ok = true;
    for (int key = 21; key <= 108; ++key)
        ok &= WriteOgg(folder + "/key_" + std::to_string(key) + ".ogg", PianoTone(key, 0.6f, SMALL_RATE),
                       SMALL_RATE);
    return ok;
}

bool WriteVoiceBank(const std::string& folder, const std::string& name) {
    std::vector<float> bank;
    std::string regions = "[\n";
    for (int key : KEYS) {
        const std::vector<float> sample = Vowel(key);
        const std::size_t offset = bank.size();
        bank.insert(bank.end(), sample.begin(), sample.end());
        // The opening "[\n" is two characters long, so a longer text means an entry is already
        // there and needs a comma.
        if (regions.size() > 2) regions += ",\n";
        // The ranges run from key - 6 to key + 5 and so meet without overlap: 42 to 53, 54 to 65,
        // 66 to 77. `end` is the last sample itself, not one past it: with 28800 samples per vowel
        // the first region is 0 to 28799 and the second starts at 28800.
        regions +=
            "  {\"key\": " + std::to_string(key) + ", \"lokey\": " + std::to_string(key - 6) +
            ", \"hikey\": " + std::to_string(key + 5) + ", \"pitch_keycenter\": " + std::to_string(key) +
            ", \"offset\": " + std::to_string(offset) + ", \"end\": " + std::to_string(bank.size() - 1) +
            ", \"loop_mode\": \"no_loop\", \"sample\": \"" + name + ".wav\"}";
    }
    regions += "\n]\n";
    SF_INFO info{};
    info.samplerate = RATE;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open((folder + "/" + name + ".wav").c_str(), SFM_WRITE, &info);
    if (!f) return false;
    const sf_count_t frames = static_cast<sf_count_t>(bank.size());
    bool ok = sf_writef_float(f, bank.data(), frames) == frames;
    ok &= sf_close(f) == 0;
    std::ofstream out(folder + "/" + name + "_regions.json", std::ios::binary);
    out << regions;
    return ok && static_cast<bool>(out);
}

} // namespace contentgen
