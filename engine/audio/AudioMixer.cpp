/*
 * Keeps a tree of volume groups and reports linear gains to the sink. A level set by parameter
 * name goes to AudioMixerGroup::SetVolumeDb, which calls back OnVolumeChanged, and that sends
 * fresh gains for the changed group and those below it. Groups are added but never removed, so
 * indices and the raw pointers in parameters_ hold for the mixer's life.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/debug/Log.h"

namespace engine::audio {

// The limit is raised to at least 1 because the master group counts towards it and takes index 0.
AudioMixer::AudioMixer(int maxGroups, GainSink sink)
    : maxGroups_(maxGroups < 1 ? 1 : maxGroups), sink_(std::move(sink)) {
    groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, "Master", nullptr, 0)));
}

AudioMixerGroup* AudioMixer::CreateGroup(std::string name, AudioMixerGroup* parent) {
    // Looked up before the other checks, so a known name succeeds even in a full mixer, and
    // `parent` is then ignored.
    if (AudioMixerGroup* existing = FindGroup(name)) return existing;
    if (parent == nullptr) parent = &Master();
    if (&parent->Mixer() != this) {
        ENGINE_LOG_ERROR("Mixer: group {} cannot go under a group of another mixer", name);
        return nullptr;
    }
    if (GroupCount() >= maxGroups_) {
        ENGINE_LOG_ERROR("Mixer: no room for group {} ({} groups at most)", name, maxGroups_);
        return nullptr;
    }
    const int index = GroupCount();
    groups_.push_back(
        std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, std::move(name), parent, index)));
    AudioMixerGroup& group = *groups_.back();
    // A new group under a quieted parent must start quiet too.
    if (sink_) sink_(index, group.EffectiveGain());
    return &group;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& group : groups_) {
        if (group->Name() == name) return group.get();
    }
    return nullptr;
}

bool AudioMixer::ExposeParameter(std::string name, AudioMixerGroup& group) {
    if (&group.Mixer() != this) {
        ENGINE_LOG_ERROR("Mixer: parameter {} names a group of another mixer", name);
        return false;
    }
    auto it = parameters_.find(name);
    // Exposing a name again for the same group succeeds and changes nothing; one group may have
    // several names.
    if (it != parameters_.end() && it->second != &group) {
        ENGINE_LOG_ERROR("Mixer: parameter {} already names group {}", name, it->second->Name());
        return false;
    }
    parameters_[std::move(name)] = &group;
    return true;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    auto it = parameters_.find(std::string(name));
    if (it == parameters_.end()) {
        ENGINE_LOG_WARN("Mixer: no exposed parameter {}", name);
        return false;
    }
    it->second->SetVolumeDb(value);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    auto it = parameters_.find(std::string(name));
    if (it == parameters_.end()) return false;
    value = it->second->VolumeDb();
    return true;
}

bool AudioMixer::IsUnder(const AudioMixerGroup& group, const AudioMixerGroup& ancestor) const {
    for (const AudioMixerGroup* g = &group; g != nullptr; g = g->Parent()) {
        if (g == &ancestor) return true;
    }
    return false;
}

void AudioMixer::OnVolumeChanged(const AudioMixerGroup& changed) {
    if (!sink_) return;
    for (const auto& group : groups_) {
        // A gain includes the parents' levels: with B under A, a change to A sends both gains, a
        // change to B only B's.
        if (IsUnder(*group, changed)) sink_(group->Index(), group->EffectiveGain());
    }
}

} // namespace engine::audio
