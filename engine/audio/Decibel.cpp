/*
 * Converts between decibels and linear gain, treating MIN_DECIBEL as silence.
 */
#include "engine/audio/Decibel.h"

#include <cmath>

namespace engine::audio {

float DecibelToGain(float decibel) {
    // Written as a negation so that NaN also gives 0.
    if (!(decibel > MIN_DECIBEL)) return 0.0f;
    return std::pow(10.0f, decibel / 20.0f);
}

float GainToDecibel(float gain) {
    if (!(gain > 0.0f)) return MIN_DECIBEL;
    const float db = 20.0f * std::log10(gain);
    return db < MIN_DECIBEL ? MIN_DECIBEL : db;
}

} // namespace engine::audio
