/*
 * Sums sine harmonics into a table of one period, normalised to a peak of 1, and reads it back
 * with linear interpolation. It also converts midi note numbers to hertz.
 */
#include "devtools/songgen/Wavetable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace songgen {

Wavetable::Wavetable(std::initializer_list<float> harmonicAmplitudes) {
    float peak = 0.0f;
    for (int i = 0; i < SIZE; ++i) {
        double x = 2.0 * std::numbers::pi * i / SIZE;
        double v = 0.0;
        int k = 1;
        for (float a : harmonicAmplitudes) v += a * std::sin(k++ * x);
        table_[static_cast<std::size_t>(i)] = static_cast<float>(v);
        peak = std::max(peak, std::fabs(static_cast<float>(v)));
    }
    // With no amplitudes, or only zeros, the peak is 0 and the table stays silent instead of being
    // divided by zero.
    if (peak > 0.0f) {
        for (float& s : table_) s /= peak;
    }
    table_[SIZE] = table_[0]; // guard sample for the interpolation
}

float Wavetable::At(double phase) const {
    double cycles = phase - std::floor(phase);
    double pos = cycles * SIZE;
    // For a tiny negative phase the subtraction can round to 1.0, giving pos 2048; capping i at
    // 2047 makes frac 1 and reads the guard sample.
    int i = std::min(static_cast<int>(pos), SIZE - 1);
    float frac = static_cast<float>(pos - i);
    return table_[static_cast<std::size_t>(i)] * (1.0f - frac) +
           table_[static_cast<std::size_t>(i) + 1] * frac;
}

double MidiToHz(double midi) {
    // Twelve semitones double the frequency, so 81 gives 880 Hz.
    return 440.0 * std::exp2((midi - 69.0) / 12.0);
}

} // namespace songgen
