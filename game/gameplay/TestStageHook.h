#pragma once
// The stage a test scene puts in place of every song's own: while one is set, the game's loading
// routine plays on it (on a new copy when the stage stands alone, on the stage itself when a scene
// holds it). The developer tools set it; nothing in a player's run does.

#include "engine/core/Ref.h"

namespace game {

class MapData;

/// The run's test stage.
struct TestStageHook {
    /// The test stage; empty for the songs' own stages.
    static engine::Ref<MapData>& Stage() {
        static engine::Ref<MapData> stage;
        return stage;
    }
};

} // namespace game
