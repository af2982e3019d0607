#pragma once
// Rules that decide whether an object is shown: remote switches (one value, or any of a group of
// values) and extra conditions such as the game mode being played.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/core/config/RemoteSwitch.h"
#include "game/core/modes/GameMode.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// A condition an object's visibility can depend on; the base always holds.
class BaseObjectEnableCondition : public engine::Component {
public:
    ENGINE_COMPONENT(BaseObjectEnableCondition)

    virtual bool IsEnabled() { return true; }
};

/// Holds while the current game mode is (or, with notInMode, is not) one of gameModes.
class ObjectEnableByGameModeCondition : public BaseObjectEnableCondition {
public:
    ENGINE_COMPONENT(ObjectEnableByGameModeCondition)

    std::vector<GameMode> gameModes;
    bool notInMode = false;

    bool IsEnabled() override;
};

/// Asks the conditions in order and stops at the first that does not hold.
bool AllConditionsHold(bool start, const std::vector<engine::Ref<BaseObjectEnableCondition>>& conditions);

/// Shows its object while a remote switch is above 0 and every condition holds; again whenever
/// remote values arrive.
class ObjectEnableController : public engine::Component {
public:
    ENGINE_COMPONENT(ObjectEnableController)

    std::int32_t DEFAULT = 1;
    RemoteSwitch name = RemoteSwitch::DEFAULT;
    /// A configuration value's name whose integer replaces DEFAULT; empty for none.
    std::string defaultVariableName;
    std::vector<engine::Ref<BaseObjectEnableCondition>> othersObjectEnableCondition;

    void Start() override;
    void OnDestroy() override;
    /// Shows or hides the object by the switch and the conditions.
    virtual void Apply();

protected:
    /// Whether the switch's remote integer lets the object show.
    virtual bool SwitchAllows(int remoteValue) const { return remoteValue > 0; }

private:
    engine::SignalConnection listener_ = 0;
    bool listening_ = false;
};

/// Like ObjectEnableController, but the switch must hold one of the listed values.
class GroupObjectEnableController : public ObjectEnableController {
public:
    ENGINE_COMPONENT(GroupObjectEnableController)

    std::vector<std::int32_t> objectEnableConfigValues;
    /// A note for the scene's author; unused.
    std::string note;

protected:
    bool SwitchAllows(int remoteValue) const override;
};

} // namespace game
