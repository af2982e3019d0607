#pragma once
// The song clock of the second character test: the song's own audio, but only a random stretch of
// it. The stretch starts where the opponent's part begins after a random point, so the player
// (singing the swapped side) first hears the other side, and ends on the first note after the
// window so that no phrase is cut.

#include "game/songs/MusicController.h"

namespace game {

/// Start and end of a practice stretch, in song seconds.
struct PracticeExcerpt {
    float start = 0.0f;
    float end = 0.0f;
};

/// A song clock that plays a random stretch of the song.
class CharacterTestSimulatorMusicControllerV2 : public MusicController {
public:
    ENGINE_COMPONENT(CharacterTestSimulatorMusicControllerV2)

    /// Chooses the stretch, skips the game to its start and starts the play.
    void OnMusicLoaded() override;

    /// The stretch of a song of `length` seconds for a window of `window` seconds; `draw` in [0, 1]
    /// picks the random point. A song no longer than the window plays whole, from 0.
    static PracticeExcerpt ChooseExcerpt(const LevelData* chart, float length, float window, float draw);
};

} // namespace game
