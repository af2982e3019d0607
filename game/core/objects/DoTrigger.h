#pragma once
// A trigger action of a stage: something that happens when a stage rule fires (a health range is
// entered, a timed event comes due). Its variants play sounds, set animator triggers or run
// callbacks; this base does nothing.

#include "engine/core/Component.h"

namespace game {

/// The base of the stage's trigger actions.
class DoTrigger : public engine::Component {
public:
    ENGINE_COMPONENT(DoTrigger)

    /// Carries out the action; nothing here.
    virtual void Trigger() {}
};

} // namespace game
