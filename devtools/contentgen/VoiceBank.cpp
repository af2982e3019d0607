#include "VoiceBank.h"

#include <algorithm>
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

float KeyFrequency(int key) {
    return 440.0f * std::pow(2.0f, static_cast<float>(key - 69) / 12.0f);
}

// An "ah": harmonics weighted by two vowel formants, a gentle vibrato and a soft attack and release.
std::vector<float> Vowel(int key) {
    const float f0 = KeyFrequency(key);
    const std::size_t n = static_cast<std::size_t>(SAMPLE_SECONDS * RATE);
    std::vector<float> s(n);
    auto formant = [](float f, float centre, float width) {
        const float d = (f - centre) / width;
        return std::exp(-d * d);
    };
    float phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / RATE;
        phase += TAU * f0 * (1.0f + 0.006f * std::sin(TAU * 5.5f * t)) / RATE;
        float v = 0;
        for (int h = 1; h * f0 < 6000.0f; ++h) {
            const float f = static_cast<float>(h) * f0;
            const float weight = 0.15f + formant(f, 800, 250) + 0.6f * formant(f, 1200, 300);
            v += weight / static_cast<float>(h) * std::sin(static_cast<float>(h) * phase);
        }
        const float attack = std::min(1.0f, t / 0.04f),
                    release = std::min(1.0f, (SAMPLE_SECONDS - t) / 0.12f);
        s[i] = 0.25f * v * attack * release;
    }
    return s;
}
} // namespace

bool WriteVoiceBank(const std::string& folder, const std::string& name) {
    std::vector<float> bank;
    std::string regions = "[\n";
    for (int key : KEYS) {
        const std::vector<float> sample = Vowel(key);
        const std::size_t offset = bank.size();
        bank.insert(bank.end(), sample.begin(), sample.end());
        if (regions.size() > 2) regions += ",\n";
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
