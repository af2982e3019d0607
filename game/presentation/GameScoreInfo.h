#pragma once
// The figures the HUD's information line shows, gathered by the game controller.

#include <string>

namespace game {

/// One refresh of the HUD's information line.
struct GameScoreInfo {
    /// The current song's singer and name.
    std::string singer, songName;
    /// Score to show (the run's score plus this game's).
    int score = 0;
    /// Misses so far.
    int missCount = 0;
    /// Accuracy in percent.
    float accuracy = 100.0f;
    /// Current combo.
    int combo = 0;
    /// Note speed over the base speed.
    float speedRate = 1.0f;
    /// The game plays itself (no score is shown).
    bool isBotPlay = false;
    /// Automatic play is on (marked in green).
    bool isAutoPlay = false;
    /// One line instead of two (landscape free play).
    bool isSingleLine = false;
};

} // namespace game
