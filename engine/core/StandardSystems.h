#pragma once
// Puts the engine's own modules into the frame loop: web transfers, the preference store's
// end-of-frame commit, and (as they are added) media, input, tweens and drawing. The game's start-up
// and the whole-game tests call it once after Engine::Init.

namespace engine {

/// Adds the standard engine systems to the running engine (idempotent per Init).
void InstallStandardSystems();

} // namespace engine
