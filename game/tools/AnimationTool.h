#pragma once
// The receiver of a stage's clip events: put on a stage object beside its animator, it turns each
// event the clips fire into one operation on the running game (AnimationEventRegistry::Stage()
// lists them). It holds no state: everything it changes belongs to the game controller, its stage,
// the level controller or the player's data.
//
//   {"name": "Director", "components": [
//       {"type": "Animator", "controller": "effects/controllers/paper-kites-director"},
//       {"type": "AnimationTool"}]}
//
// Events reach it only while a game controller runs; a name the table does not know, or an
// argument of a kind no form of the name takes, is logged once per receiver and skipped, so a
// stage downloaded for a later version still plays.

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/res/Fields.h"

#include <set>
#include <string>

namespace game {

/// Turns stage clip events into game operations.
class AnimationTool : public engine::Component, public engine::anim::IAnimationEventReceiver {
public:
    ENGINE_COMPONENT(AnimationTool)

    void Awake() override;
    void OnAnimationEvent(const std::string& name, const engine::anim::AnimationEventArg& arg) override;

    static void describe(engine::res::Fields<AnimationTool>& f);
    /// Registers "AnimationTool" (and "AnimationController") for stage templates.
    static void RegisterComponentType();

private:
    std::set<std::string, std::less<>> skipped_;
};

} // namespace game
