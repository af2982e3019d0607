#pragma once
// The mode-select scene: the mode buttons, the story week panel with its map, and the free-play
// list with its tabs, search and song options.

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game {

class WeekProgressionUI;

/// Registers the scene under the mode-select name and the level-select names that lead to it.
void RegisterModeSelectScene();

/// The story map strip (one node per week) under `parent`; the week-clear panel shows it too.
WeekProgressionUI* BuildWeekMap(engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 offset);

} // namespace game
