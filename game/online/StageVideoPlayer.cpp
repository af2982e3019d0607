#include "game/online/StageVideoPlayer.h"

namespace game {

void StageVideoPlayer::Prepare() {
    isPrepared = false;
    hasError = false;
}

void StageVideoPlayer::Play() {
    isPlaying = true;
    isPlayed = true;
}

void StageVideoPlayer::Pause() {
    isPlaying = false;
}

} // namespace game
