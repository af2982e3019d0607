#pragma once
// A card of the shooting song list: the shared song card that starts its song in the shooting mode
// and counts its unlock ads for that mode. Its play and ad events carry the mode's own names
// (the two prefixes differ, as the analytics already receive them).

#include "game/selection/songs/SongUI.h"

namespace game {

/// The shooting song card.
class ShottingGameSongUI : public SongUI {
public:
    ENGINE_COMPONENT(ShottingGameSongUI)

    static constexpr const char* PLAY_EVENT_PREFIX = "ShootingGameFreePlay:PlaySong:";
    static constexpr const char* AD_EVENT_PREFIX = "ShottingGameFreePlay:WatchAds:";

    ShottingGameSongUI() { gameMode = GameMode::FreePlayShottingGame; }

    void StartSelectedSong() override;
    void LoadGameScene() override;
    void ShowUnlockAd() override;
    /// The reward of an unlock ad: one more ad counted; the last one opens the song.
    void OnUnlockAdWatched();
};

} // namespace game
