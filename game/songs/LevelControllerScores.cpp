// LevelController: the running and week score totals and the high scores they feed.

#include "engine/debug/Log.h"
#include "game/core/math/SaturatingAdd.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/songs/LevelController.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

// Adds each score to a running total and a week total, and offers both, with the song's own score,
// as high scores under keys that start with eventId. The week total belongs to the week held in
// weekScoreWeek and restarts when a song of another week scores. A one-time conversion carries
// week scores from number keys over to week id keys.
constexpr std::string_view STORY_TOTAL_KEY = "mode-story";

} // namespace

void LevelController::AddScore(int score) {
    if (isBotPlay) return;
    currentScore = SaturatingAdd(currentScore, score);
    const Song* song = GetCurrentSong();
    if (!song) {
        ENGINE_LOG_ERROR("score {} has no current song (index {} of {}); only the running total counts",
                         score, currentSongId, listSong.size());
        PlayerDataStore::TrySetHighScore(gameMode, eventId + std::string(STORY_TOTAL_KEY), currentScore);
        return;
    }
    // With 500 gathered in week 1, a song of week 2 scoring 300 leaves weekScore at 300, while
    // currentScore keeps growing.
    if (song->week != weekScoreWeek) {
        weekScore = 0;
        weekScoreWeek = song->week;
    }
    weekScore = SaturatingAdd(weekScore, score);
    PlayerDataStore::TrySetHighScore(gameMode, eventId + std::string(STORY_TOTAL_KEY), currentScore);
    PlayerDataStore::TrySetHighScore(gameMode, eventId + "week-" + song->weekId, weekScore);
    PlayerDataStore::TrySetHighScore(gameMode, eventId + song->id, score);
}

int LevelController::GetHighScore(int score, const std::string& key) const {
    // In story mode the caller's key is ignored and the total of the whole run is read.
    const std::string stored = eventId + (IsStoryMode() ? std::string(STORY_TOTAL_KEY) : key);
    return std::max(score, PlayerDataStore::GetHighScore(gameMode, stored));
}

void LevelController::ConvertHighScoreOldToNew() {
    if (PlayerDataStore::IsHighScoreConverted()) return;
    for (const WeekInfo& info : weeksInfo) {
        for (GameMode mode : {GameMode::StoryMode, GameMode::StoryModeNoteUp}) {
            const int old = PlayerDataStore::GetHighScore(mode, "week-" + std::to_string(info.week));
            PlayerDataStore::TrySetHighScore(mode, "week-" + info.weekId, old);
        }
    }
    // Set last, so a conversion cut short runs again on the next call.
    PlayerDataStore::SetHighScoreConverted(1);
}

} // namespace game
