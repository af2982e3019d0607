#pragma once
// A named bus of the mixer. Sources route to a group; a group's level in dB scales everything
// routed to it and to its child groups.

#include <string>

namespace engine::audio {

class AudioMixer;

/// One mixer group with its volume in dB; made and owned by AudioMixer.
class AudioMixerGroup {
public:
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    /// The group's name.
    const std::string& Name() const { return name_; }
    /// The parent group; null for the master group.
    AudioMixerGroup* Parent() const { return parent_; }
    /// The mixer the group belongs to.
    AudioMixer& Mixer() const { return mixer_; }
    /// Position of the group in its mixer (0 is the master group).
    int Index() const { return index_; }
    /// Volume in dB (0 by default).
    float VolumeDb() const { return volumeDb_; }
    /// Sets the volume in dB, clamped to [MIN_DECIBEL, MAX_DECIBEL]; MIN_DECIBEL is silence. A value
    /// that is not a number is refused (logged).
    void SetVolumeDb(float decibel);
    /// Linear gain of the group including all its parents.
    float EffectiveGain() const;

private:
    friend class AudioMixer;
    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent, int index);

    AudioMixer& mixer_;
    std::string name_;
    AudioMixerGroup* parent_;
    int index_;
    float volumeDb_ = 0.0f;
};

} // namespace engine::audio
