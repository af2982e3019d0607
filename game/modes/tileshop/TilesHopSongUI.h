#pragma once
// A row of the tile-hop song list: the song card that starts its song in the tile-hop mode, with
// the row's difficulty and side, and counts its unlock ads for the tile-hop mode.

#include "game/selection/songs/SongUI.h"

namespace game::TilesHop {

/// The tile-hop song row.
class TilesHopSongUI : public SongUI {
public:
    ENGINE_COMPONENT(TilesHopSongUI)

    TilesHopSongUI() { gameMode = GameMode::TilesHopFreePlay; }

    /// Starts the row's song in the row's mode.
    void StartSelectedSong() override;
};

} // namespace game::TilesHop
