#pragma once
// The reward pieces the menu and result canvases carry: the reward system with its popup, and the
// home screen's login-bonus and gacha entries with their popups.

#include <string>

namespace engine {
class Transform;
}

namespace game {
class RewardSystem;
/// Adds the reward system and its popup (drawn over the canvas's other content).
RewardSystem* AddRewardSystem(engine::Transform* canvas);
/// Adds the login-bonus and gacha buttons at the top left, their controllers and popups, and the
/// reward system they grant through.
void AddHomeRewardEntries(engine::Transform* canvas);
/// Adds the mode-select screen's gacha controller (no button: it opens an affordable gacha by
/// itself once) with its popup and the reward system it grants through.
void AddModeSelectGachaEntry(engine::Transform* canvas);
} // namespace game
