#pragma once
// One period of a waveform built from a few harmonics, read back at any pitch. The voices and the
// bass each have their own table; that is what gives the two singers different timbres.

#include <array>
#include <initializer_list>

namespace songgen {

/// A single-cycle waveform sampled at a fixed size, peak-normalised to 1.
class Wavetable {
public:
    /// Table size; a power of two so the phase wraps with a mask.
    static constexpr int SIZE = 2048;

    /// A waveform whose k-th harmonic (from 1) has the k-th amplitude.
    explicit Wavetable(std::initializer_list<float> harmonicAmplitudes);

    /// The waveform at a phase in cycles; only the fractional part counts.
    float At(double phase) const;

private:
    std::array<float, SIZE + 1> table_{};
};

/// Pitch in hertz of a midi note number (69 = A 440).
double MidiToHz(double midi);

} // namespace songgen
