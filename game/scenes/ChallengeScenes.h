#pragma once
// The challenge screens built in code: the road map scene and the challenge game scene.

namespace game {
/// The stand-alone challenge map scene (with a mode-select version of 1 or more the map belongs
/// inside the mode-select scene, which is not built yet).
inline constexpr const char* SCENE_CHALLENGE_MAP = "Challenge";
/// Registers the challenge map scene and the challenge game scene of the plain play style.
void RegisterChallengeScenes();
} // namespace game
