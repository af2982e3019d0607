#pragma once
// The run-time values a chart load depends on, handed in by whoever loads the chart (the song
// clock reads them from the configuration, the settings and the level controller).

namespace engine {
class Random;
}

namespace game {

/// Values that shape how a chart is loaded and thinned.
struct ChartPlayOptions {
    /// The configured base scroll speed; a long-form chart's speed factor is scaled by it.
    float baseBoxSpeed = 6.25f;
    /// Rows of simultaneous notes are thinned (the player's combine-notes setting, and only when a
    /// level controller is running).
    bool combineNotes = false;
    /// Current difficulty: 0 easy, 1 normal, 2 hard, 3 hell. Only easy and normal are thinned.
    int difficulty = 1;
    /// The player plays the opponent's side.
    bool isSwapCharacter = false;
    /// Generator for the notes a thinned row keeps; none uses the engine-wide one.
    engine::Random* random = nullptr;
};

} // namespace game
