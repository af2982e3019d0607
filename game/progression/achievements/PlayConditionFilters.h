#pragma once
// Conditions on how a game was played: its mode, difficulty, the lanes pressed, the weekday and
// hour it ended; and on developer-tool action events.

#include "game/core/modes/GameDifficulty.h"
#include "game/core/modes/GameMode.h"
#include "game/progression/achievements/AchievementFilter.h"

namespace game {

/// Played in (or, with playedInMode false, outside) one game mode.
class GameModeFilter : public BaseAchievementFilter, public IKeyworkFilter {
public:
    ::game::GameMode gameMode = ::game::GameMode::FreePlay;
    bool playedInMode = true;

    ::game::GameMode GameMode() const { return gameMode; }
    bool PlayedInMode() const { return playedInMode; }
    AchievementProgress Progress() const override { return AchievementProgress::Empty(); }
    bool CheckAchievementEvent(const IActivityInfo* event) override;
    std::string Description() const override;
    /// "~mode~" becomes the mode's name in the pass colour.
    std::string ReplaceKeywords(std::string text) const override;
};

/// Played at one difficulty.
class DifficultyModeFilter : public BaseAchievementFilter {
public:
    DifficultyModeFilter() = default;
    explicit DifficultyModeFilter(GameDifficulty difficulty) : difficultMode(difficulty) {}
    GameDifficulty difficultMode = GameDifficulty::easy;

    AchievementProgress Progress() const override { return AchievementProgress::Empty(); }
    bool CheckAchievementEvent(const IActivityInfo* event) override;
    std::string Description() const override;
};

/// Pressed exactly `limitLane` distinct lanes.
class LimitLaneFilter : public BaseAchievementFilter {
public:
    int limitLane = 0;

    AchievementProgress Progress() const override { return AchievementProgress::Empty(); }
    bool CheckAchievementEvent(const IActivityInfo* event) override;
    std::string Description() const override;
};

/// Ended on a weekday (0 Sunday .. 6 Saturday) between two hours, both included.
class PlayAtDayOfWeekFilter : public BaseAchievementFilter {
public:
    int dayOfWeek = 0;
    float fromHour = 0;
    float toHour = 0;

    AchievementProgress Progress() const override { return AchievementProgress::Empty(); }
    bool CheckAchievementEvent(const IActivityInfo* event) override;
    std::string Description() const override;
};

/// An action event of one id.
class ActionEventFilter : public BaseAchievementFilter {
public:
    std::string eventId;

    AchievementProgress Progress() const override { return AchievementProgress::Empty(); }
    bool CheckAchievementEvent(const IActivityInfo* event) override;
    std::string Description() const override;
};

/// The description of a game mode shown to players ("Free Play"); empty for a mode without one.
std::string GameModeDescription(::game::GameMode mode);

} // namespace game
