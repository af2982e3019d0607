#pragma once
// How a player's own audio file reaches the converter: dropped on the window or named on the
// command line. The file is remembered for the converter's scene, which is then loaded. The road
// also keeps the player's clip to the game it was chosen for: once the player is back in the
// menus, the songs play their own music again.

#include <filesystem>
#include <string>

namespace game {

/// Listens for files dropped on the window and for scene changes; call once the engine's event
/// pump is installed. Later calls only follow a new pump.
void InstallCustomAudioRoad();

/// Hands the player's file to the converter and opens its scene. False, with why in `problem`,
/// when it is not a local file or a game is being played.
bool OpenCustomAudio(const std::filesystem::path& file, std::string& problem);

} // namespace game
