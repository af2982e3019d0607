#pragma once

namespace engine {
class Transform;
}

namespace game {
class CharacterResourceCollectionController;

/// Builds the hero picker panel (hidden) under a canvas, as the character select scene has it.
CharacterResourceCollectionController* BuildHeroPicker(engine::Transform* canvas);
/// Registers the character select scene (the cosmetic pickers and the character-test characters).
void RegisterCharacterSelectScene();
} // namespace game
