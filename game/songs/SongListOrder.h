#pragma once
// How the catalogue becomes the base song list: every N-th song is sold for coins at a rising price
// and the others are unlocked by ads; the weeks are put in the order that the digits of a number
// give; and the weeks are renumbered 0, 1, 2, ... in that order. The steps change the catalogue's
// own records, as every list built from it later relies on those numbers.

#include "game/core/records/Song.h"

#include <cstddef>
#include <span>
#include <vector>

namespace game {

/// Steps that turn a catalogue into the story-ordered base list.
class SongListOrder {
public:
    SongListOrder() = delete;

    /// Re-prices the songs from index 1 on (index 0 keeps its rule) when the coin system is on and
    /// GameConfig::NUM_SONGS_STEP_UNLOCK_BY_COIN is above 0. A song already sold for coins at a price
    /// of its own keeps it. Every N-th song is sold for coins at min(base + step * (i - N) / N, cap);
    /// the others are unlocked by ads.
    static void ApplyUnlockPrices(std::vector<Song>& songs);

    /// Indexes of the songs grouped by week in the order of the decimal digits of `weekOrder`: digit d
    /// takes the songs of week d - 1 in list order. Other characters, and a digit already used, are
    /// skipped. Songs of weeks that no digit names follow, in list order.
    static std::vector<std::size_t> OrderByWeekDigits(std::span<const Song> songs, int weekOrder);

    /// Renumbers the weeks of the songs at `order`, in that order: the first gets week 0, and each
    /// change of week number from one song to the next starts the next number.
    static void RenumberWeeks(std::vector<Song>& songs, std::span<const std::size_t> order);
};

} // namespace game
