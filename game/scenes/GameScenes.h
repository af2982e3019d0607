#pragma once
// Registers every scene of the game with the engine's scene manager.

namespace game {
/// Registers all scene builders (idempotent).
void RegisterGameScenes();
} // namespace game
