#pragma once
// Character silhouettes: hero, opponent and partner, each in six poses (idle, left, down, up,
// right, miss) laid side by side in one atlas image with its XML index.

#include "Canvas.h"

#include <string>

namespace contentgen {

/// The three singing roles.
enum class CharacterRole { HERO, OPPONENT, PARTNER };

/// Writes hero, opponent and partner atlases (PNG and XML) under `folder`.
bool WriteCharacters(const std::string& folder);
/// A health-bar icon: the role's head, 150x150 pixels.
Canvas CharacterIcon(CharacterRole role);

} // namespace contentgen
