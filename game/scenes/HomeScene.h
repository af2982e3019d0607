#pragma once

namespace game {
/// Registers the home scene, the first scene of a run.
void RegisterHomeScene();
} // namespace game
