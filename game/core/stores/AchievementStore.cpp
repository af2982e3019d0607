/*
 * Keeps achievement progress as separate preference entries whose keys join a fixed prefix with an
 * id or a week number. Collected marks and counters are integers that read as 0 until written; a
 * week's songs are one comma-separated text. The song methods split that text into a list, change
 * the list and write it back joined, so song ids must not contain a comma.
 */
#include "game/core/stores/AchievementStore.h"

#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/math/SaturatingAdd.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {
namespace {
std::string CollectedKey(std::string_view id) {
    return "AchievementStorage_Collected_" + std::string(id);
}
std::string CounterKey(std::string_view id) {
    return "AchievementCounterKey_" + std::string(id);
}
std::string WeekKey(int week) {
    return fmt::format("{0}_{1}", "NoMissedSongsInWeekKey", week);
}

// Skips empty pieces, so ",a,,b" gives a and b. When no comma is left, min turns npos into the
// text length; start then moves one past it and the loop ends.
std::vector<std::string> SplitNonEmpty(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        if (comma > start) parts.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return parts;
}

std::string JoinComma(const std::vector<std::string>& parts) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += ',';
        text += parts[i];
    }
    return text;
}
} // namespace

bool AchievementStore::IsCollected(std::string_view achievementId) const {
    return GetValue<std::int32_t>(CollectedKey(achievementId), 0) == 1;
}

// Does not look for an earlier mark, so a second call logs a second event.
void AchievementStore::MarkCollected(std::string_view achievementId) {
    SetValue(CollectedKey(achievementId), std::int32_t{1});
    AnalyticsHub::Instance().GameEvents().LogAchievementCollected(achievementId);
}

int AchievementStore::GetCounter(std::string_view counterId) const {
    return GetValue<std::int32_t>(CounterKey(counterId), 0);
}

void AchievementStore::IncrementCounter(std::string_view counterId) {
    SetValue(CounterKey(counterId), SaturatingAdd(GetCounter(counterId), 1));
}

std::vector<std::string> AchievementStore::GetNoMissSongs(int week) const {
    return SplitNonEmpty(GetValue<std::string>(WeekKey(week), {}));
}

std::vector<std::string> AchievementStore::AddNoMissSong(int week, std::string_view songId) {
    std::vector<std::string> songs = GetNoMissSongs(week);
    if (songId.empty()) return songs;
    if (std::find(songs.begin(), songs.end(), songId) == songs.end()) songs.emplace_back(songId);
    // Older lists may hold repeats; the stored list keeps the first of each.
    std::vector<std::string> distinct;
    // Strings are moved out of songs here, so songs must not be read after this loop.
    for (std::string& song : songs)
        if (std::find(distinct.begin(), distinct.end(), song) == distinct.end())
            distinct.push_back(std::move(song));
    SetValue(WeekKey(week), JoinComma(distinct));
    return distinct;
}

void AchievementStore::RemoveNoMissSong(int week, std::string_view songId) {
    if (songId.empty()) return;
    std::vector<std::string> songs = GetNoMissSongs(week);
    // Takes out repeats as well: removing a from "a,b,a" stores "b". The text is written back even
    // when nothing matched.
    std::erase(songs, songId);
    SetValue(WeekKey(week), JoinComma(songs));
}

} // namespace game
