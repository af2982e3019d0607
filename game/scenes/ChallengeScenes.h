#pragma once
// The challenge screens built in code: the road map scene and the challenge game scene.

namespace game {
/// The stand-alone challenge map scene, opened from home.
inline constexpr const char* SCENE_CHALLENGE_MAP = "Challenge";
/// Registers the challenge map scene and the challenge game scene of the plain play style.
void RegisterChallengeScenes();
} // namespace game
