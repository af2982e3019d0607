#pragma once
// What callers may ask of the game-event analytics sink.

#include <string_view>

namespace game {

/// Raw design events, achievement collection and song progression.
class IGameEventAnalytics {
public:
    virtual ~IGameEventAnalytics() = default;
    /// Sends a design event with the name unchanged.
    virtual void LogDesignEvent(std::string_view name) = 0;
    /// Sends "ICustomGameEvent:OnCollectedAchievement:" + achievementId.
    virtual void LogAchievementCollected(std::string_view achievementId) = 0;
    /// Sends the progression event Start for the name.
    virtual void LogProgressionStart(std::string_view name) = 0;
    /// Sends the progression event Complete for the name, with the score.
    virtual void LogProgressionComplete(std::string_view name, int score) = 0;
    /// Sends the progression event Fail for the name, with the score.
    virtual void LogProgressionFail(std::string_view name, int score) = 0;
};

} // namespace game
