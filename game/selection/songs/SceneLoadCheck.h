#pragma once
// A scene load that cannot start must not strand the player behind the loading cover: the check
// ends the cover, says why in the log and on a toast, and leaves the screen as it was.

#include "game/core/modes/GameMode.h"

#include <string>

namespace game {

/// True when `scene` is registered and can be loaded. Otherwise the loading cover ends, the
/// failure is logged and toasted, and false comes back so the caller stops before any ad or load.
bool SceneCanLoad(const std::string& scene);
/// True when the game scene of `mode` is part of this build, so that a choice leading to it may
/// be offered at all.
bool ModeCanBePlayed(GameMode mode);

} // namespace game
