#pragma once
// A row of the landscape song list: a song card whose play button opens the tap-area picker, which
// then starts the song in landscape (falling notes, or rising ones when the card's direction
// switch says so).

#include "game/selection/songs/SelectTapAreaControlMode.h"
#include "game/selection/songs/SongUI.h"

namespace game {

/// The landscape song row.
class GameLandscapeSongUI : public SongUI, public ITapAreaSongCard {
public:
    ENGINE_COMPONENT(GameLandscapeSongUI)

    GameLandscapeSongUI() { gameMode = GameMode::FreePlayLandscape; }

    /// The row's start step: the tap-area picker instead of the game.
    void StartSelectedSong() override { ShowTapAreaPicker(); }
    /// The loading cover of a download ends once the picker is up.
    bool HideLoadingWhenMapReady() override { return EndsLoadingAfterStart(); }
    bool EndsLoadingAfterStart() const { return true; }
    /// Opens the picker for this row (plays at once when the scene has none).
    void ShowTapAreaPicker();
    /// Starts the row's song in a landscape mode.
    void StartPlaySong() override;
};

} // namespace game
