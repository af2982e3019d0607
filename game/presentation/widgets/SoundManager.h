#pragma once
// A small sound player of its own: switches the music group on and off by the "Sound" preference
// and sounds a four-step tick (one high, three low).

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/core/objects/Singleton.h"

#include <memory>

namespace game {

/// The music switch and the tick sound.
class SoundManager : public SingletonComponent<SoundManager> {
public:
    ENGINE_COMPONENT(SoundManager)

    /// The mixer parameter that carries the music group's volume.
    static constexpr const char* MUSIC_VOLUME = "Music Volume";

    std::shared_ptr<engine::audio::AudioSource> SFX;
    engine::audio::AudioClipPtr blip, blop;
    int tickCount = 0;

    void Awake() override;
    void Start() override;
    /// The music group at 0 dB when on, -80 dB when off.
    void Sounds(bool on);
    /// blip on the first of every four ticks, blop on the other three.
    void BitSound();
};

} // namespace game
