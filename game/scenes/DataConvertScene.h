#pragma once

namespace game {
/// Registers the scene that turns a player's audio file into the next game's music.
void RegisterDataConvertScene();
} // namespace game
