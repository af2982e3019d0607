#include "game/modes/tileshop/TilesHopStarProgress.h"

#include "engine/debug/Log.h"
#include "game/gameplay/GameController.h"
#include "game/modes/tileshop/TilesHopGameUI.h"
#include "game/songs/LevelController.h"
#include "game/songs/MusicController.h"
#include "game/songs/MusicPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game::TilesHop {

namespace {
// The song's window: its own, else the music's whole length.
std::pair<float, float> SongWindow(const MusicController& music) {
    const MusicPlayer* player = music.musicPlayer.Get();
    const float length = player && player->GetLength() > 0 ? player->GetLength() : music.GetTotalTimePlay();
    return {music.currentSong.startTime, music.currentSong.endTime > 0 ? music.currentSong.endTime : length};
}

float PlayedShare(const MusicController& music) {
    const auto [start, end] = SongWindow(music);
    if (end - start <= 0) return 0.0f;
    return std::clamp((music.GetCurrentTimePlay() - start) / (end - start), 0.0f, 1.0f);
}

// The music stops a little short of its end when the song is over: play that stopped within this
// of the end has come through the whole song.
constexpr float END_MARGIN = 1.0f;
} // namespace

int TilesHopStarProgress::StarsFor(float fraction) {
    return std::clamp(static_cast<int>(std::floor(fraction * 3.0f + 1e-4f)), 0, 3);
}

void TilesHopStarProgress::Start() {
    const LevelController* level = LevelController::ins();
    const Song* song = level ? level->GetCurrentSong() : nullptr;
    if (song)
        for (SongTilesHop& record : SongTilesHop::LoadAll())
            if (record.songId == song->id) record_ = record;
    if (GameUI* hud = gameUI.Get()) {
        hud->ShowLoadingText();
        hud->UpdateScoreUI(0);
        hud->UpdateProgressStar(0);
        hud->UpdateStarUI(0);
    }
}

void TilesHopStarProgress::Update() {
    GameUI* hud = gameUI.Get();
    GameController* game = GameController::THIS.Get();
    if (!hud || !game) return;
    const MusicController* music = game->musicController.Get();
    if (!game->isPlaying()) {
        // The song's end stops play from PLAYING (a pause, a way out or a game over comes through
        // other states or well before the end): the last star.
        if (wasPlaying_ && music && game->gameState == GameState::PRE_GAME_OVER &&
            music->GetCurrentTimePlay() >= SongWindow(*music).second - END_MARGIN)
            Light(3, 1.0f);
        wasPlaying_ = false;
        return;
    }
    wasPlaying_ = true;
    if (!playing_) {
        playing_ = true;
        hud->HideLoadingText();
    }
    if (game->score != shownScore_) {
        shownScore_ = game->score;
        hud->UpdateScoreUI(shownScore_);
    }
    if (!music) return;
    const float share = PlayedShare(*music);
    hud->UpdateProgressStar(share);
    Light(StarsFor(share), share);
}

void TilesHopStarProgress::Light(int stars, float share) {
    GameUI* hud = gameUI.Get();
    if (!hud || stars <= shownStars_) return;
    shownStars_ = stars;
    hud->UpdateProgressStar(share);
    hud->UpdateStarUI(stars);
    const bool kept = record_ && record_->RaiseStars(stars);
    ENGINE_LOG_INFO("tile hop: star {} lit at {:.0f}% of the song{}", stars, share * 100.0f,
                    kept ? ", kept on the song's record" : "");
}

} // namespace game::TilesHop
