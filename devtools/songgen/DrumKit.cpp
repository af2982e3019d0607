/*
 * Builds each drum hit sample by sample from decaying sines and noise and adds it to the track, so
 * hits may overlap. Snare and hi-hat draw from one shared noise state: the same calls in the same
 * order give the same sound, while an extra hit changes the noise of those after it.
 */
#include "devtools/songgen/DrumKit.h"

#include <cmath>
#include <numbers>

namespace songgen {
namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;

} // namespace

float DrumKit::Noise() {
    // xorshift32: cheap, and the same sequence on every machine.
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    // Maps the 32-bit state to -1 .. 1. Xorshift never reaches zero from a nonzero seed, so the
    // noise cannot get stuck.
    return static_cast<float>(noiseState_) / 2147483648.0f - 1.0f;
}

void DrumKit::Kick(StereoBuffer& out, double time, float gain) {
    const std::size_t first = FrameAt(time);
    const std::size_t count = FrameAt(0.32);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        // The pitch drops from 138 Hz towards 48 Hz. Because it changes, the phase is accumulated
        // step by step below.
        double hz = 48.0 + 90.0 * std::exp(-t / 0.035);
        // The 2 ms ramp avoids a click at the start.
        double env = std::exp(-t / 0.11) * (t < 0.002 ? t / 0.002 : 1.0);
        out.Add(first + i, static_cast<float>(gain * env * std::sin(phase)), 0.0f);
        phase += TWO_PI * hz / SAMPLE_RATE;
    }
}

void DrumKit::Snare(StereoBuffer& out, double time, float gain) {
    const std::size_t first = FrameAt(time);
    const std::size_t count = FrameAt(0.2);
    float previous = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        float n = Noise();
        // A first difference tilts the noise toward the top, where the snare wires sit.
        float bright = 0.5f * (n - previous) + 0.5f * n;
        previous = n;
        double body = 0.6 * std::sin(TWO_PI * 190.0 * t) * std::exp(-t / 0.03);
        double env = std::exp(-t / 0.055);
        out.Add(first + i, static_cast<float>(gain * (env * bright + body)), -0.05f);
    }
}

void DrumKit::HiHat(StereoBuffer& out, double time, float gain) {
    const std::size_t first = FrameAt(time);
    const std::size_t count = FrameAt(0.06);
    float previous = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        float n = Noise();
        float high = n - previous;
        previous = n;
        double env = std::exp(-t / 0.012);
        out.Add(first + i, static_cast<float>(gain * env * 0.5 * high), 0.3f);
    }
}

} // namespace songgen
