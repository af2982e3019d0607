#pragma once
// A stage trigger action that sounds a list of clips at once, each on its own pooled effect source.

#include "engine/audio/AudioClip.h"
#include "game/core/objects/DoTrigger.h"

#include <vector>

namespace game {

/// Plays its clips as sound effects when triggered.
class PlaySoundTrigger : public DoTrigger {
public:
    ENGINE_COMPONENT(PlaySoundTrigger)

    /// The clips, played in this order.
    std::vector<engine::audio::AudioClipPtr> listAudioClip;

    /// Plays every clip of listAudioClip through the audio manager.
    void Trigger() override;
};

} // namespace game
