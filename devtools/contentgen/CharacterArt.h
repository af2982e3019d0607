#pragma once
// Character silhouettes: hero, opponent and partner, each with an alternate skin, in eight poses
// (idle, left, down, up, right, miss, danceLeft, danceRight) laid side by side in one atlas image
// with its XML index, three health-bar icons (normal, losing, winning) and an animator controller.

#include "Canvas.h"

#include <string>

namespace contentgen {

/// The three singing roles.
enum class CharacterRole { HERO, OPPONENT, PARTNER };

/// Writes every skin's atlas (PNG and XML) and icons under `folder` and its animator controller
/// under `controllerFolder`.
bool WriteCharacters(const std::string& folder, const std::string& controllerFolder);
/// A health-bar icon: the role's head, 150x150 pixels.
Canvas CharacterIcon(CharacterRole role);

} // namespace contentgen
