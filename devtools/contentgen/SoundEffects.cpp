#include "SoundEffects.h"

#include <cmath>
#include <cstdint>
#include <sndfile.h>
#include <vector>

namespace contentgen {

namespace {
constexpr int RATE = 48000;
constexpr float TAU = 6.28318530718f;

// A fixed noise source, so every build writes the same bytes.
struct Noise {
    std::uint32_t state = 0x12345678u;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    }
};

// Short fades at both ends keep the edges from clicking.
void Fade(std::vector<float>& s) {
    const std::size_t edge = RATE / 500; // 2 ms
    for (std::size_t i = 0; i < edge && i < s.size(); ++i) {
        float g = static_cast<float>(i) / edge;
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

// A tone gliding from f0 to f1 with an exponential decay; `bright` adds odd harmonics.
std::vector<float> Tone(float seconds, float f0, float f1, float decay, float bright, float gain) {
    std::vector<float> s(static_cast<std::size_t>(seconds * RATE));
    float phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / RATE;
        float f = f0 + (f1 - f0) * (t / seconds);
        phase += TAU * f / RATE;
        float v = std::sin(phase) + bright * (std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5);
        s[i] = gain * v * std::exp(-t * decay);
    }
    return s;
}

void Append(std::vector<float>& a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
}

bool Write(const std::string& path, std::vector<float> samples) {
    Fade(samples);
    SF_INFO info{};
    info.samplerate = RATE;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) return false;
    sf_count_t n = static_cast<sf_count_t>(samples.size());
    bool ok = sf_writef_float(f, samples.data(), n) == n;
    return sf_close(f) == 0 && ok;
}
} // namespace

bool WriteSoundEffects(const std::string& folder) {
    bool ok = true;
    {
        // Click: a tick of filtered noise over a high ping.
        std::vector<float> s = Tone(0.03f, 2400, 2000, 160, 0, 0.35f);
        Noise noise;
        float low = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            low += (noise.Next() - low) * 0.5f;
            s[i] += 0.4f * low * std::exp(-static_cast<float>(i) / RATE * 300);
        }
        ok &= Write(folder + "/click.wav", s);
    }
    {
        // Hit: a bright bell-like blip.
        std::vector<float> s = Tone(0.12f, 880, 880, 28, 0.4f, 0.45f);
        std::vector<float> fifth = Tone(0.12f, 1320, 1320, 36, 0, 0.2f);
        for (std::size_t i = 0; i < s.size(); ++i) s[i] += fifth[i];
        ok &= Write(folder + "/hit.wav", s);
    }
    // Miss: a low buzz falling in pitch.
    ok &= Write(folder + "/miss.wav", Tone(0.25f, 220, 110, 9, 1.0f, 0.4f));
    {
        // Menu confirm: two rising notes.
        std::vector<float> s = Tone(0.08f, 660, 660, 12, 0.3f, 0.4f);
        Append(s, Tone(0.14f, 990, 990, 14, 0.3f, 0.4f));
        ok &= Write(folder + "/menu_confirm.wav", s);
    }
    {
        // Menu back: two falling notes.
        std::vector<float> s = Tone(0.08f, 660, 660, 12, 0.3f, 0.4f);
        Append(s, Tone(0.12f, 440, 440, 16, 0.3f, 0.4f));
        ok &= Write(folder + "/menu_back.wav", s);
    }
    // The count before play: three ticks rising in pitch, then a bright chord on "go".
    ok &= Write(folder + "/intro3.wav", Tone(0.12f, 523, 523, 18, 0.2f, 0.45f));
    ok &= Write(folder + "/intro2.wav", Tone(0.12f, 587, 587, 18, 0.2f, 0.45f));
    ok &= Write(folder + "/intro1.wav", Tone(0.12f, 659, 659, 18, 0.2f, 0.45f));
    {
        std::vector<float> s = Tone(0.3f, 784, 784, 8, 0.3f, 0.4f);
        std::vector<float> third = Tone(0.3f, 988, 988, 8, 0, 0.25f);
        for (std::size_t i = 0; i < s.size(); ++i) s[i] += third[i];
        ok &= Write(folder + "/intro4.wav", s);
    }
    // Dialogue voices: short square-ish blips repeated while a line types, one pitch per speaker.
    ok &= Write(folder + "/voice_pixel.wav", Tone(0.07f, 740, 700, 30, 0.8f, 0.3f));
    ok &= Write(folder + "/voice_hero.wav", Tone(0.07f, 880, 820, 30, 0.8f, 0.3f));
    ok &= Write(folder + "/voice_opponent.wav", Tone(0.08f, 392, 370, 26, 0.9f, 0.3f));
    return ok;
}

} // namespace contentgen
