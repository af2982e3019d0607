/*
 * Writes unlock rules and prices into the song records, works out a week order as a list of
 * indexes, and writes new week numbers along such a list. OrderByWeekDigits has to run before
 * RenumberWeeks, because it matches digits against the week numbers that RenumberWeeks overwrites.
 */
#include "game/songs/SongListOrder.h"

#include "game/core/config/GameConfig.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>

namespace game {

namespace {
constexpr std::int64_t NO_PRICE_CAP = 99999999;
} // namespace

void SongListOrder::ApplyUnlockPrices(std::vector<Song>& songs) {
    const int step = GameConfig::NUM_SONGS_STEP_UNLOCK_BY_COIN;
    if (GameConfig::IS_COIN_SYSTEM_ENABLED <= 0 || step <= 0) return;
    const std::int64_t base = GameConfig::NUM_COIN_UNLOCK_SONG;
    const std::int64_t increase = GameConfig::NUM_COIN_INCREASE_SONG;
    const std::int64_t cap =
        GameConfig::MAX_COIN_TO_UNLOCK_SONG < 1 ? NO_PRICE_CAP : GameConfig::MAX_COIN_TO_UNLOCK_SONG;
    // With step 5, base 100 and increase 50, indexes 1 to 4 go to ads, index 5 costs 100, index 10
    // costs 150 and index 15 costs 200, unless the cap is lower.
    for (std::size_t i = 1; i < songs.size(); ++i) {
        Song& song = songs[i];
        // A price of -1 stands for none, so a coin song that carries it is priced again below.
        if (song.unlockType == SongUnlockType::BY_COIN && song.numCoinUnlock != -1) continue;
        const auto index = static_cast<std::int64_t>(i);
        if (index % step != 0) {
            song.unlockType = SongUnlockType::BY_ADS;
            song.numCoinUnlock = -1;
            continue;
        }
        // 64-bit, so that large remote values cannot overflow before the cap applies.
        const std::int64_t price = std::min(base + (increase * (index - step)) / step, cap);
        song.unlockType = SongUnlockType::BY_COIN;
        song.numCoinUnlock = static_cast<std::int32_t>(std::clamp<std::int64_t>(
            price, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    }
}

std::vector<std::size_t> SongListOrder::OrderByWeekDigits(std::span<const Song> songs, int weekOrder) {
    std::vector<std::size_t> order;
    order.reserve(songs.size());
    std::set<int> placedWeeks;
    for (char c : std::to_string(weekOrder)) {
        if (c < '0' || c > '9') continue;
        // For weekOrder 213 the weeks come out as 1, 0, 2; the digit 0 asks for week -1.
        const int week = (c - '0') - 1;
        // A repeated digit would list the same songs twice and split one week into two.
        if (!placedWeeks.insert(week).second) continue;
        for (std::size_t i = 0; i < songs.size(); ++i)
            if (songs[i].week == week) order.push_back(i);
    }
    for (std::size_t i = 0; i < songs.size(); ++i)
        if (!placedWeeks.contains(songs[i].week)) order.push_back(i);
    return order;
}

void SongListOrder::RenumberWeeks(std::vector<Song>& songs, std::span<const std::size_t> order) {
    int counter = 0;
    int previousWeek = 0;
    bool first = true;
    for (std::size_t index : order) {
        if (index >= songs.size()) continue;
        Song& song = songs[index];
        // Compares the old week numbers, so previousWeek is saved before song.week is overwritten.
        // Old weeks 3, 3, 0, 2 along the order become 0, 0, 1, 2.
        if (!first && song.week != previousWeek) ++counter;
        first = false;
        previousWeek = song.week;
        song.week = counter;
    }
}

} // namespace game
