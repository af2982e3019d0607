#pragma once
// How sprite tracks in data files name their sprites. A key is either an image path
// ("characters/hero_idle.png": the whole image) or an atlas index and a frame name joined by '#'
// ("characters/hero.xml#idle_0"). Paths are relative resource paths, found as TextureCache finds
// them; a key that is absolute or climbs out with ".." is refused, since data files may come
// from downloaded content.

#include "engine/gfx/Sprite.h"

#include <functional>
#include <string>

namespace engine::anim {

/// Turns a sprite key of a data file into a sprite (an empty sprite when it cannot).
using SpriteResolver = std::function<gfx::Sprite(const std::string& key)>;

/// The resolver for the key forms above. Each resolver reads an atlas index once and keeps it.
/// Keys that cannot be read give an empty sprite (logged).
SpriteResolver MakeResourceSpriteResolver();

} // namespace engine::anim
