#pragma once
// Character silhouettes: hero, opponent and partner, each with an alternate skin, in eight poses
// (idle, left, down, up, right, miss, danceLeft, danceRight) laid side by side in one atlas image
// with its XML index, three health-bar icons (normal, losing, winning) and an animator controller.

#include "AnimatorImporter.h"
#include "Canvas.h"

#include <string>

namespace contentgen {

/// The three singing roles.
enum class CharacterRole { HERO, OPPONENT, PARTNER };

/// Writes every skin's atlas (PNG and XML) and icons under `folder` and its animator controller
/// under `controllerFolder`, as the import settings say.
bool WriteCharacters(const std::string& folder, const std::string& controllerFolder,
                     const AnimatorImporter& importer);
/// Writes the hero skin that is published as a download ("hero-sky") under `root`, by the paths
/// the game reads: its art, its animator controller and its template "chars/hero-sky.json".
bool WriteDownloadableHero(const std::string& root, const AnimatorImporter& importer);
/// A health-bar icon: the role's head, 150x150 pixels.
Canvas CharacterIcon(CharacterRole role);

} // namespace contentgen
