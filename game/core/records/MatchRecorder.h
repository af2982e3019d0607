#pragma once
// The record of one played song: score, judgements, misses, mode and outcome. The game controller
// fills it during play; the result screen and the achievement and challenge listeners read it.
// Records that travel over the activity bus share it, so a live record stays valid for as long as
// a pending record still refers to it.

#include "game/core/modes/GameDifficulty.h"
#include "game/core/modes/GameMode.h"

#include <chrono>
#include <string>
#include <vector>

namespace game {

/// Score and outcome of one game. A new record is empty (all zero) and counts as a win.
struct MatchRecorder {
    MatchRecorder() = default;
    MatchRecorder(const MatchRecorder&) = default;
    MatchRecorder& operator=(const MatchRecorder&) = default;
    virtual ~MatchRecorder() = default;

    /// Score of the game.
    int Score = 0;
    /// PERFECT judgements.
    int PerfectCount = 0;
    /// GOOD judgements.
    int GoodCount = 0;
    /// COOL judgements.
    int CoolCount = 0;
    /// Misses.
    int MissCount = 0;
    /// The game's rating as its top percent.
    int TopPercent = 0;
    /// Local time when the record was completed (the clock's epoch until then).
    std::chrono::system_clock::time_point PlayedDate{};
    /// Difficulty of the game.
    GameDifficulty Difficulty = GameDifficulty::easy;
    /// The song's week.
    int Week = 0;
    /// The song's week id.
    std::string WeekId;
    /// Mode of the game (read it through GetMatchGameMode, which variants answer for themselves).
    ::game::GameMode GameMode = ::game::GameMode::FreePlay;
    /// The story week was cleared with this game.
    bool IsWeekCleared = false;
    /// The game was played as a try of a week.
    bool IsTryWeek = false;
    /// The song's id.
    std::string SongId;
    /// Accuracy in percent.
    float Accuracy = 0.0f;
    /// The game was won; true until the game controller says otherwise.
    bool IsWin = true;
    /// Distinct lanes the player pressed, in first-press order.
    std::vector<int> PressedLanes;

    /// Appends the lane unless it is listed already.
    void AddPressedLane(int lane);
    /// Number of distinct lanes pressed.
    int GetPressedLaneCount() const { return static_cast<int>(PressedLanes.size()); }
    /// Sets the game mode.
    void SetMatchGameMode(::game::GameMode mode) { GameMode = mode; }
    /// The mode of the game.
    virtual ::game::GameMode GetMatchGameMode() const { return GameMode; }
    /// One line for the log: accuracy, misses, rating, date, difficulty, week, mode, flags, lanes.
    virtual std::string ToString() const;
};

} // namespace game
