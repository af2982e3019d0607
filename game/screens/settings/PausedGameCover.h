#pragma once
// A calibration opened over a paused game: the game's stage is hidden and the clock runs, so the
// calibration animates while the game stays paused; closing it gives the game back as it was.

namespace game {

/// Covers the paused game while a calibration is open.
class PausedGameCover {
public:
    /// When a game is running and paused: hides its stage and lets the clock run.
    void Begin();
    /// Undoes Begin (the stage shown, the clock as it was) while the game is still paused.
    void End();

private:
    bool covering_ = false;
    float timeScale_ = 1.0f;
};

} // namespace game
