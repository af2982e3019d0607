/*
 * Holds one group's level in dB and turns it into a linear gain along the parent chain; a real
 * change is passed to the mixer, which sends out the affected gains.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Decibel.h"
#include "engine/debug/Log.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent, int index)
    : mixer_(mixer), name_(std::move(name)), parent_(parent), index_(index) {}

void AudioMixerGroup::SetVolumeDb(float decibel) {
    // Tested first because std::clamp would let a NaN through.
    if (std::isnan(decibel)) {
        ENGINE_LOG_WARN("Mixer group {}: volume is not a number; kept {} dB", name_, volumeDb_);
        return;
    }
    const float clamped = std::clamp(decibel, MIN_DECIBEL, MAX_DECIBEL);
    if (clamped == volumeDb_) return;
    // Stored before the call, since the mixer reads EffectiveGain back during it.
    volumeDb_ = clamped;
    mixer_.OnVolumeChanged(*this);
}

// Gains multiply: 0.5 under a parent at 0.5 gives 0.25.
float AudioMixerGroup::EffectiveGain() const {
    float gain = DecibelToGain(volumeDb_);
    for (const AudioMixerGroup* g = parent_; g != nullptr; g = g->parent_)
        gain *= DecibelToGain(g->volumeDb_);
    return gain;
}

} // namespace engine::audio
