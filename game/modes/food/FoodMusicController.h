#pragma once
// The food mode's song clock: it plays a stretch of the song, not the whole. The stretch is drawn
// at random once the audio is loaded and moved to where play passes from the player to the
// opponent, so that an excerpt neither starts nor ends in the middle of the player's phrase.

#include "game/songs/MusicController.h"

namespace game {

/// The music controller of the food mode's game scene.
class FoodMusicController : public MusicController {
public:
    ENGINE_COMPONENT(FoodMusicController)

    /// The base set-up without the practice range: the stretch is chosen from the audio.
    void Init(const Song& song, IMusicHost* host, const MusicSongContext& playContext) override;
    /// Chooses the stretch, then the base's start.
    void OnMusicLoaded() override;
    /// The stretch of a song of `length` seconds for a drawn start `drawn`, `window` seconds long,
    /// on this controller's chart.
    void ChooseStretch(float length, float drawn, float window);
};

} // namespace game
