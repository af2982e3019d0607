#include "game/presentation/widgets/PlaySoundOnShow.h"

#include "engine/routine/Routine.h"
#include "game/core/audio/AudioManager2.h"

namespace game {

namespace {
engine::Routine PlayAfter(const PlaySoundOnEnable* owner, float seconds) {
    co_await engine::Seconds{seconds};
    owner->PlayClips();
}
} // namespace

void PlaySoundOnEnable::OnEnable() {
    if (timeDelay > 0)
        StartCoroutine(PlayAfter(this, timeDelay));
    else
        PlayClips();
}

void PlaySoundOnEnable::PlayClips() const {
    AudioManager2* audio = AudioManager2::Instance();
    for (const auto& clip : listAudioClip) {
        if (!clip) continue;
        if (clip->Length() > MUSIC_MIN_SECONDS)
            audio->PlayBGMusic(clip, true);
        else
            audio->PlaySFX(clip);
    }
}

void PlaySoundOnDisable::OnDisable() {
    AudioManager2* audio = AudioManager2::Instance();
    for (const auto& clip : listAudioClip)
        if (clip) audio->PlaySFX(clip);
}

} // namespace game
