#pragma once
// The boosts the player unlocked for the next game (one rewarded ad each, before the song or from the
// replay offer). They hold for exactly one game: whoever ends a game clears them.

namespace game {

/// One-game boost flags and the factors they give.
class ScoreMultiplierState {
public:
    ScoreMultiplierState() = delete;

    /// Doubled (by default) maximum health.
    static inline bool isHealthBoost = false;
    /// Slower notes.
    static inline bool isSpeedDownBoost = false;
    /// Faster notes.
    static inline bool isSpeedUpBoost = false;
    /// Wrong touches cost no health.
    static inline bool isGhostTapBoost = false;
    /// A lucky star is spawned once play starts.
    static inline bool isLuckyStarBoost = false;

    /// Factor on the note speed and on a tap note's score: the speed-down and speed-up factors of
    /// the active boosts, 1 without them.
    static float GetBoostScoreMultiplier();
    /// Factor on the maximum health: the health-boost factor while that boost is active, else 1.
    static float GetExtraMultiplier();
    /// Clears all five flags.
    static void ResetMultipliers();
};

} // namespace game
