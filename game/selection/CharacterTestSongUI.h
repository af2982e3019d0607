#pragma once
// The song card of a test character. Each song opens per character, by rewarded ads; the card
// works its lock out itself from the character's keys, shows the character's best score, and
// starts the song in the character-test game.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/records/Song.h"
#include "game/presentation/characters/CharacterConfig.h"
#include "game/selection/songs/SongUI.h"

#include <string>

namespace game {

/// One song of a test character.
class CharacterTestSongUI : public SongUI {
public:
    ENGINE_COMPONENT(CharacterTestSongUI)

    /// The stars when unlocked, else "x" + the ads still to watch; may be none.
    engine::Ref<engine::ui::Text> txtInfo;
    /// The character the card is for (set before SetInfo).
    CharacterData characterData;
    /// Ads still to watch (never below 0) and the lock, as last worked out.
    int adsLeft = 0;
    bool unlocked = false;

    CharacterTestSongUI() { gameMode = GameMode::CharacterTest; }

    /// Sets the character whose song this is.
    void SetCurrentCharacter(const CharacterData& data) { characterData = data; }
    /// The info line: the stars when unlocked, else "x" + the ads left.
    std::string InfoText(int stars) const;
    /// Works out the lock for the character (the lock values passed in are ignored), then fills
    /// the card as the base does, with the character's best score and no favourite mark.
    void SetInfo(const std::string& numberText, const Song& value, int stars, int adsRemaining,
                 bool favourite, bool isUnlocked, int totalAds, ListSongController* list) override;
    /// One watch counts toward this character's unlock: at once in automatic play, else after a
    /// rewarded ad.
    void ShowUnlockAd() override;
    /// Starts the song in the card's mode.
    void StartSelectedSong() override;
    /// Loads the character-test game scene.
    void LoadGameScene() override;

    /// The rewarded ad was watched.
    void OnUnlockAdWatched();
    /// No ad could be shown.
    void OnUnlockAdFailed();

private:
    /// Counts a watch; the ads left after it.
    int CountWatch();
    /// Records the song unlocked for the character.
    void Unlock();
    int stars_ = 0;
};

} // namespace game
