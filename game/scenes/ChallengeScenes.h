#pragma once
// The challenge screens built in code: the road map scene and the challenge game scene.

namespace engine {
class GameObject;
}

namespace game {

class ChallengeController;

/// The stand-alone challenge map scene, opened from home.
inline constexpr const char* SCENE_CHALLENGE_MAP = "Challenge";
/// Builds the challenge screen on `host` (the map scene's canvas, or mode select's sub-screen).
ChallengeController* BuildChallengeScreen(engine::GameObject* host);
/// Registers the challenge map scene and the challenge game scenes of the falling-note and
/// rising-note styles.
void RegisterChallengeScenes();
} // namespace game
