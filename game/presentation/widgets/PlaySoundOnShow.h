#pragma once
// Sounds that go with an object appearing or disappearing. A long clip (over 10 s) shown with an
// object is its music rather than an effect.

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <string_view>
#include <vector>

namespace game {

/// The effect clip the game plays under `name` (a packaged one, else its placeholder); null when none.
engine::audio::AudioClipPtr LoadEffectClip(std::string_view name);

/// Plays its clips each time the object is shown, after an optional delay.
class PlaySoundOnEnable : public engine::Component {
public:
    ENGINE_COMPONENT(PlaySoundOnEnable)

    /// Clips longer than this many seconds play as background music.
    static constexpr double MUSIC_MIN_SECONDS = 10.0;

    std::vector<engine::audio::AudioClipPtr> listAudioClip;
    float timeDelay = 0.0f;

    void OnEnable() override;
    /// Plays the clips in list order, each as music or as an effect by its length.
    void PlayClips() const;
};

/// Plays its clips as effects each time the object is hidden.
class PlaySoundOnDisable : public engine::Component {
public:
    ENGINE_COMPONENT(PlaySoundOnDisable)

    std::vector<engine::audio::AudioClipPtr> listAudioClip;

    void OnDisable() override;
};

} // namespace game
