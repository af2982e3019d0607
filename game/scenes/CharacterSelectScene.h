#pragma once

namespace game {
/// Registers the character select scene (the cosmetic pickers and the character-test characters).
void RegisterCharacterSelectScene();
} // namespace game
