#pragma once

namespace game {
/// The scene of the beat recorder, by name.
inline constexpr const char* SCENE_BEAT_RECORDER = "GenerateData";
/// Registers the beat recorder's scene: the current song played through the beat detector, with
/// Start and Finish buttons.
void RegisterBeatRecorderScene();
} // namespace game
