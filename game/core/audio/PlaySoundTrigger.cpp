/*
 * Sends its clips to the effect pool in list order; past the pool's cap, later clips take over
 * sources from earlier ones.
 */
#include "game/core/audio/PlaySoundTrigger.h"

#include "game/core/audio/AudioManager2.h"

namespace game {

void PlaySoundTrigger::Trigger() {
    AudioManager2* audio = AudioManager2::Instance();
    for (const auto& clip : listAudioClip) audio->PlaySFX(clip, {});
}

} // namespace game
