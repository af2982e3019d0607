#pragma once
// Level conversions for mixer groups: levels are set in decibels and applied as linear gain.

namespace engine::audio {

/// The lowest level; at or below it a group is silent.
inline constexpr float MIN_DECIBEL = -80.0f;
/// The highest level a group accepts.
inline constexpr float MAX_DECIBEL = 20.0f;

/// Linear gain of a level in dB: 0 dB is 1, -6 dB about 0.501, MIN_DECIBEL and below exactly 0.
float DecibelToGain(float decibel);
/// Level in dB of a linear gain; MIN_DECIBEL for silence.
float GainToDecibel(float gain);

} // namespace engine::audio
