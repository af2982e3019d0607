#pragma once
// Names the stage effects and small behaviours so stage templates can carry them.

namespace game {

/// Registers the stage effect components as template component types.
void RegisterStageEffectTypes();

} // namespace game
