#pragma once
// The engine components a character's art is made of, as JSON templates name them:
//   {"type": "SpriteRenderer", "sortingOrder": -10, "sprite": "sprites/characters/hero.xml#idle"}
//   {"type": "Animator", "controller": "characters/controllers/default-hero"}
// A controller is a resource path (no extension) of an animator controller file; each one is read
// once and shared by every character that plays it.

#include "engine/anim/AnimatorController.h"

#include <memory>
#include <string_view>

namespace game {

/// Registers "SpriteRenderer" and "Animator" for JSON templates (again is harmless).
void RegisterCharacterArtTypes();
/// The animator controller at a resource path, read once; an empty controller (logged) when the
/// file is missing.
std::shared_ptr<const engine::anim::AnimatorController> LoadCharacterController(std::string_view path);

} // namespace game
