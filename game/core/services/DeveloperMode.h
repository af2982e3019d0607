#pragma once
// Developer mode: a run started with the developer switch offers the developer tools (the
// console, the in-game controls). A run in which a command changed coins, unlocks or dates has
// progress no player earned, so its scores are kept off the leaderboards.

namespace game {

/// The run's developer switch and whether its progress was changed by hand.
struct DeveloperMode {
    /// The tools are offered in this run.
    static bool IsOn();
    static void SetOn(bool on);
    /// A developer command changed coins, unlocks or dates.
    static void MarkProgressChanged();
    /// True once MarkProgressChanged was called in this run.
    static bool ProgressChanged();
    /// Off and unchanged again (a test's next run).
    static void Reset();
};

} // namespace game
