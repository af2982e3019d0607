#pragma once
// Puts the engine's own modules into the frame loop: web transfers, the audio pump, input, the
// preference store's end-of-frame commit. The window's event pump and the renderer come with
// gfx::Graphics::Install; the pump feeds every window event to input. The game's start-up
// and the whole-game tests call it once after Engine::Init.

namespace engine {

/// Adds the standard engine systems to the running engine (idempotent per Init).
void InstallStandardSystems();

} // namespace engine
