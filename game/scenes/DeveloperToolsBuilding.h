#pragma once
// The developer tools of a run started in developer mode: the console (on screen with F1, and a
// command file run headless) and the debug panel with its song-time slider in every game scene.
// A run without the switch builds none of them.

#include <filesystem>
#include <string>

namespace engine {
class Transform;
}

namespace game {

/// Turns developer mode on: the command table, the on-screen console, and `commandFile` (when
/// given) run line by line; false with `error` when the file cannot be used.
bool StartDeveloperTools(const std::filesystem::path& commandFile, std::string& error);

/// Plays every song of the run on the packaged stage `stageId`; false with `error` when there is no
/// such stage.
bool StartTestStage(const std::string& stageId, std::string& error);

/// The debug panel (right edge) and the song-time slider (under the time bar) on a game scene's
/// canvas; nothing unless developer mode is on.
void BuildInGameDebugControls(engine::Transform* canvas);

} // namespace game
