/*
 * Keeps the list of pressed lanes free of repeats and turns a finished record into one line for
 * the log.
 */
#include "game/core/records/MatchRecorder.h"

#include "game/core/stores/StoredDate.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {
namespace {
// A number outside the four difficulties falls out of the switch and reads "unknown".
const char* DifficultyName(GameDifficulty difficulty) {
    switch (difficulty) {
    case GameDifficulty::easy:
        return "easy";
    case GameDifficulty::normal:
        return "normal";
    case GameDifficulty::hard:
        return "hard";
    case GameDifficulty::hell:
        return "hell";
    }
    return "unknown";
}
} // namespace

// Pressing lanes 2, 0, 2 leaves {2, 0}, so the list size is the distinct count.
void MatchRecorder::AddPressedLane(int lane) {
    if (std::find(PressedLanes.begin(), PressedLanes.end(), lane) == PressedLanes.end())
        PressedLanes.push_back(lane);
}

// Takes the mode from the virtual getter, not the field, so a variant's own answer is logged.
std::string MatchRecorder::ToString() const {
    return fmt::format("accuracy: {}, miss {}, rating {}, date {}, difficulty {}, week {}, game mode {}, "
                       "clear week {}, song id {}, pressed lane {}, try week {}",
                       Accuracy, MissCount, TopPercent, StoredDate::ToIsoText(PlayedDate),
                       DifficultyName(Difficulty), Week, GameModeName(GetMatchGameMode()), IsWeekCleared,
                       SongId, GetPressedLaneCount(), IsTryWeek);
}

} // namespace game
