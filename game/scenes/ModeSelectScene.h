#pragma once
// The mode-select scene: the mode buttons, the story week panel with its map, and the free-play
// list with its tabs, search and song options.

#include "engine/core/Math.h"
#include "game/core/modes/GameMode.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class SongUI;
class WeekProgressionUI;

/// Registers the scene under the mode-select name and the level-select names that lead to it.
void RegisterModeSelectScene();

/// The story map strip (one node per week) under `parent`; the week-clear panel shows it too.
WeekProgressionUI* BuildWeekMap(engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 offset);

/// A song-list screen like free play's (title, back button, tabs, search, list) for `mode`, whose
/// cards `addCard` puts on the card template.
engine::GameObject* BuildModeSongList(engine::Transform* canvas, const char* name, const char* title,
                                      GameMode mode, SongUI* (*makeCard)(engine::Transform*));
/// The free-play song card template under `parent`, with the card component `addCard` adds.
SongUI* BuildModeSongCard(engine::Transform* parent, SongUI* (*addCard)(engine::GameObject*));

} // namespace game
