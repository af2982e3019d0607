#pragma once
// The song card of the duel's song list. It unlocks songs for the duel by rewarded ads and, where
// the free-play card starts the song, opens the duel's detail panel, where the two players choose
// their characters and start the duel.

#include "game/selection/songs/SongUI.h"

namespace game {

/// A duel song card.
class TwoRallekSongUI : public SongUI {
public:
    ENGINE_COMPONENT(TwoRallekSongUI)

    TwoRallekSongUI() { gameMode = GameMode::TwoRallek; }

    /// The base card without its best score: the duel shows none.
    void SetInfo(const std::string& numberText, const Song& value, int stars, int adsRemaining,
                 bool favourite, bool unlocked, int totalAds, ListSongController* list) override;
    /// The next step opens a panel, not a scene: a download's loading cover goes at once.
    bool HideLoadingWhenMapReady() override { return true; }
    /// Opens the detail panel for this card (starts the duel at once when the scene has none).
    void StartSelectedSong() override;
    /// One rewarded ad toward the song's unlock (counted at once in automatic play).
    void ShowUnlockAd() override;
    /// A completed ad: counted, the song unlocked with the last one, and the panel opened either way.
    void OnDuelAdWatched();
    /// Starts the duel of the card's song with its difficulty.
    void StartPlaySong();
};

} // namespace game
