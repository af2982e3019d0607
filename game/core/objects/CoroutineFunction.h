#pragma once
// A run-long host for routines of plain objects (pools, the video player), and a delayed call.

#include "game/core/objects/Singleton.h"

#include <functional>

namespace game {

/// Routine host that survives scene loads.
class CoroutineFunction : public SingletonComponent<CoroutineFunction> {
public:
    /// Waits `delay` seconds of game time, then calls `action` when it is set.
    void PlayAfterTime(float delay, std::function<void()> action);
};

} // namespace game
