#pragma once
// Mixer groups and their exposed parameters. Groups form a tree under "Master"; a parameter is
// a name (such as "MusicVolume") that stands for one group's volume, so game code and settings
// set levels by name without holding the group. Main thread only; gains reach the render side
// through the sink the engine gives.

#include "engine/audio/AudioMixerGroup.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::audio {

/// Owns the groups of one audio engine.
class AudioMixer {
public:
    /// Receives the new linear gain of a group whenever it changes.
    using GainSink = std::function<void(int groupIndex, float gain)>;

    /// Makes the mixer with its master group; at most `maxGroups` groups in all.
    AudioMixer(int maxGroups, GainSink sink);

    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    /// The master group, parent of every other group.
    AudioMixerGroup& Master() { return *groups_.front(); }
    /// Makes a group under `parent` (the master group when null). An existing name returns the
    /// existing group; null (logged) when the mixer is full or the parent belongs elsewhere.
    AudioMixerGroup* CreateGroup(std::string name, AudioMixerGroup* parent = nullptr);
    /// The group of that name, or null.
    AudioMixerGroup* FindGroup(std::string_view name) const;
    /// Number of groups, master included.
    int GroupCount() const { return static_cast<int>(groups_.size()); }
    /// Names `group`'s volume as a parameter; false (logged) when the name is taken by another
    /// group or the group belongs elsewhere.
    bool ExposeParameter(std::string name, AudioMixerGroup& group);
    /// Sets an exposed parameter in dB; false (logged) when no parameter has that name.
    bool SetFloat(std::string_view name, float value);
    /// Reads an exposed parameter in dB into `value`; false when no parameter has that name.
    bool GetFloat(std::string_view name, float& value) const;

private:
    friend class AudioMixerGroup;
    void OnVolumeChanged(const AudioMixerGroup& group);
    bool IsUnder(const AudioMixerGroup& group, const AudioMixerGroup& ancestor) const;

    int maxGroups_;
    GainSink sink_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::unordered_map<std::string, AudioMixerGroup*> parameters_;
};

} // namespace engine::audio
