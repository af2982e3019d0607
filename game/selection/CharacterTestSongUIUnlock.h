#pragma once
// The ad unlock both character-test song cards share. Each card keeps its watches and its unlock
// in records of its own (per character, or per game mode); the steps around them are the same.

#include "engine/core/Ref.h"
#include "game/core/modes/GameDifficulty.h"
#include "game/presentation/flow/AdsManager.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

struct Song;
class SongUI;

/// A card's lock as worked out from its song.
struct CharacterTestSongLock {
    bool unlocked = true;
    int adsTotal = 0;
    /// Never below 0: a negative count from the remote values is no debt of ads.
    int adsLeft = 0;
};

/// An online song without an ad cost is open; any other asks `storedUnlock`, and an offline one
/// takes the game's ad count. A song whose `unlock` flag is set needs no more ads; otherwise the
/// ads still to watch are the total less `watched()`.
CharacterTestSongLock WorkOutCharacterTestSongLock(const Song& song,
                                                   const std::function<bool()>& storedUnlock,
                                                   const std::function<int()>& watched);

/// A watch was counted and `left` ads remain: the card shows them, or at none the song is recorded
/// open (`recordUnlock`, then the unlock history) and the card shows it open. True when it opened.
bool ApplyCharacterTestWatch(SongUI& card, int left, int& adsLeft, bool& unlocked,
                             const std::function<void()>& recordUnlock);

/// The level controller starts the card's song in the card's mode, on `difficulty` when one is
/// given, with the swap picker's choice; the menu music stops, the confirm sound plays and the
/// loading screen starts. The card's own start routine follows.
void BeginCharacterTestSong(const SongUI& card, std::optional<GameDifficulty> difficulty);

/// No ad could be shown: the loading screen ends and the player is told.
void ReportNoCharacterTestUnlockAd();

/// Asks for a rewarded ad; the card hears of it through OnUnlockAdWatched or OnUnlockAdFailed while
/// it still exists.
template <class Card>
void ShowCharacterTestUnlockAd(Card& card) {
    engine::Ref<Card> self(&card);
    AdsManager::Instance().ShowRewardedAd(
        [self] {
            if (self) self->OnUnlockAdWatched();
        },
        [self] {
            if (self) self->OnUnlockAdFailed();
        },
        {}, true);
}

} // namespace game
