#pragma once
// The health bar of the character-test games. Nothing costs or gives health there, so the bar
// stays as the scene placed it.

#include "game/gameplay/HealthBar.h"

namespace game {

/// A health bar that never moves.
class CharacterTestHealthBar : public HealthBar {
public:
    ENGINE_COMPONENT(CharacterTestHealthBar)

    void UpdateBar(bool /*immediate*/) override {}
};

} // namespace game
