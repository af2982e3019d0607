#pragma once
// The character harness scene (`--scene TestCharacter`): one stage character on the beat, driven
// by the keyboard.

namespace game {

inline constexpr const char* SCENE_TEST_CHARACTER = "TestCharacter";

/// Registers the scene.
void RegisterTestCharacterScene();

} // namespace game
