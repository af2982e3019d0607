#pragma once
// Sends raw design events, achievement collection and song progression to the engine's
// analytics service.

#include "game/core/analytics/IGameEventAnalytics.h"

namespace game {

/// The game-event sink of the analytics hub. Stateless.
class GameEventAnalyticsSink : public IGameEventAnalytics {
public:
    /// Sends a design event with the name unchanged.
    void LogDesignEvent(std::string_view name) override;
    /// Sends "ICustomGameEvent:OnCollectedAchievement:" + achievementId.
    void LogAchievementCollected(std::string_view achievementId) override;
    /// Sends the progression event Start for the name.
    void LogProgressionStart(std::string_view name) override;
    /// Sends the progression event Complete for the name, with the score.
    void LogProgressionComplete(std::string_view name, int score) override;
    /// Sends the progression event Fail for the name, with the score.
    void LogProgressionFail(std::string_view name, int score) override;
};

} // namespace game
