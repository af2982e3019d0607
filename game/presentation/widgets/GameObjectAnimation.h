#pragma once
// Turns an object by a text command that scene events carry: "x,y,z:duration:loops" (numbers with
// a dot for decimals; loops -1 for ever). Each completed turn fires the logic trigger when set.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/presentation/triggers/SceneTriggers.h"

#include <optional>
#include <string_view>

namespace game {

/// A rotation command: the angles, the seconds per turn and the number of turns.
struct RotateCommand {
    engine::Vec3 angles{};
    float duration = 0.0f;
    int loops = 1;

    /// The command in `text`; none (and nothing done) when it does not read.
    static std::optional<RotateCommand> Parse(std::string_view text);
};

/// Rotation commands for its object.
class GameObjectAnimation : public engine::Component {
public:
    ENGINE_COMPONENT(GameObjectAnimation)

    engine::Ref<LogicTrigger> logicTrigger;

    /// Turns the object to the angles, again and again from where it began.
    void RotateObject(std::string_view text);
    /// Turns the object's local rotation by the angles from where it stands.
    void RotateObjectByValue(std::string_view text);
    void SetLogicTrigger(LogicTrigger* trigger) { logicTrigger = trigger; }

private:
    /// The command in the text; none, logged, when it does not read.
    std::optional<RotateCommand> Command(std::string_view text) const;
    void Turn(float fromZ, float toZ, bool local, float duration, int remaining);
};

} // namespace game
