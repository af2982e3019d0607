#pragma once
// The character skill that plays the player's notes by itself. Only its run-wide switch exists so
// far: the game controller's AutoPlay and StopAutoPlay set it, and note boxes hit themselves while
// it is on.

namespace game {

/// Automatic-play skill.
class AutoPlaySkill {
public:
    AutoPlaySkill() = delete;
    /// Automatic play is active: player notes are touched when they reach the line.
    static inline bool TRIGGERED_AUTO_PLAY = false;
};

} // namespace game
