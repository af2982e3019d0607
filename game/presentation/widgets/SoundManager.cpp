/*
 * Routes the background music into its own mixer group, sets that group's volume from a stored
 * preference and plays a repeating tick. Awake must run first: it exposes the volume parameter
 * that Start then sets through Sounds.
 */
#include "game/presentation/widgets/SoundManager.h"

#include "engine/audio/AudioService.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/audio/AudioManager2.h"

namespace game {

void SoundManager::Awake() {
    if (!EnsureSingleInstance()) return;
    engine::audio::AudioEngine& audio = engine::audio::AudioService::Get();
    SFX = std::make_shared<engine::audio::AudioSource>(audio);
    // The music goes through a group of its own so the switch silences it and nothing else.
    engine::audio::AudioMixer& mixer = audio.Mixer();
    engine::audio::AudioMixerGroup* music = mixer.CreateGroup("Music");
    float unused = 0;
    // GetFloat fails while the parameter is not exposed, so it is exposed once and an existing one
    // is left alone.
    if (music && !mixer.GetFloat(MUSIC_VOLUME, unused)) mixer.ExposeParameter(MUSIC_VOLUME, *music);
    if (engine::audio::AudioSource* source = AudioManager2::Instance()->GetMusicSource())
        if (music) source->SetOutputGroup(music);
}

void SoundManager::Start() {
    // A missing preference counts as 1, which is on; a stored value other than 1 means off.
    Sounds(engine::store::PreferenceStore::Default().GetInt("Sound", 1) == 1);
}

void SoundManager::Sounds(bool on) {
    engine::audio::AudioService::Get().Mixer().SetFloat(MUSIC_VOLUME, on ? 0.0f : -80.0f);
}

void SoundManager::BitSound() {
    if (SFX) SFX->PlayOneShot(tickCount == 0 ? blip : blop);
    tickCount = (tickCount + 1) % 4;
}

} // namespace game
