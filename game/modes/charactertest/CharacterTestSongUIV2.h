#pragma once
// A song card of the second character-test list. Songs open per game mode, by rewarded ads; play is
// always on hard, and each mode keeps its own favourites.

#include "game/selection/songs/SongUI.h"

#include <string>

namespace game {

/// One song of the second character-test list.
class CharacterTestSongUIV2 : public SongUI {
public:
    ENGINE_COMPONENT(CharacterTestSongUIV2)

    /// Ads still to watch (never below 0) and the lock, as last worked out.
    int adsLeft = 0;
    bool unlocked = false;

    CharacterTestSongUIV2() { gameMode = GameMode::CharacterTestV2; }

    /// Works out the lock for the card's mode (the lock values passed in are ignored), then fills
    /// the card as the base does.
    void SetInfo(const std::string& numberText, const Song& value, int stars, int adsRemaining,
                 bool favourite, bool isUnlocked, int totalAds, ListSongController* list) override;
    /// One watch counts toward the mode's unlock: at once in automatic play, else after a rewarded ad.
    void ShowUnlockAd() override;
    /// Starts the song on hard in the card's mode.
    void StartSelectedSong() override;
    /// Loads the second character-test game scene.
    void LoadGameScene() override;
    /// The mode's own favourites.
    void toggleLikeSong() override { ToggleFavorite(gameMode); }

    /// The rewarded ad was watched.
    void OnUnlockAdWatched();
    /// No ad could be shown.
    void OnUnlockAdFailed();

private:
    /// Counts a watch; the ads left after it.
    int CountWatch();
    /// Records the song unlocked in the mode.
    void Unlock();
};

} // namespace game
