#pragma once
// Achievement state in the preference store: collected rewards, progress counters of countable
// conditions, and per story week the songs finished without a miss (shared by every condition that
// tracks the same week).

#include "game/core/stores/PrefsStore.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Achievement section of the player data.
class AchievementStore : public PrefsStore {
public:
    /// The achievement's reward has been collected.
    bool IsCollected(std::string_view achievementId) const;
    /// Marks the reward collected and reports it to the game-event analytics.
    void MarkCollected(std::string_view achievementId);
    /// A progress counter (0 when never counted).
    int GetCounter(std::string_view counterId) const;
    /// Counts one more (stops at the int range).
    void IncrementCounter(std::string_view counterId);
    /// The songs of the week finished without a miss, empty entries dropped.
    std::vector<std::string> GetNoMissSongs(int week) const;
    /// Adds the song to the week's list once (an empty id changes nothing) and answers the list.
    std::vector<std::string> AddNoMissSong(int week, std::string_view songId);
    /// Removes every entry equal to the song (an empty id changes nothing).
    void RemoveNoMissSong(int week, std::string_view songId);
};

} // namespace game
