#pragma once
// The record of one played song: score, judgements, misses, mode and outcome. The game controller
// fills it during play; the result screen and the achievement and challenge listeners read it.
// Records that travel over the activity bus share it, so a live record stays valid for as long as
// a pending record still refers to it.

#include <string>

namespace game {

/// Score and outcome of one game.
struct MatchRecorder {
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
    /// Difficulty: easy 0, normal 1, hard 2, hell 3.
    int Difficulty = 0;
    /// The song's week.
    int Week = 0;
    /// Mode of the game, by its number.
    int GameMode = 0;
    /// The song's id.
    std::string SongId;
    /// Accuracy in percent.
    float Accuracy = 0.0f;
    /// The game was won; true until the game controller says otherwise.
    bool IsWin = true;
};

} // namespace game
