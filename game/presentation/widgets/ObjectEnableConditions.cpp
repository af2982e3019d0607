/*
 * Decides whether an object is active by combining a remote integer with a chain of conditions.
 * Apply reads the integer, lets the virtual SwitchAllows judge it, and passes the verdict to
 * AllConditionsHold as the starting value. It runs from Start, then again on each
 * onRemoteConfigLoad signal until OnDestroy disconnects.
 */
#include "game/presentation/widgets/ObjectEnableConditions.h"

#include "engine/core/GameObject.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/RemoteConfig.h"
#include "game/songs/LevelController.h"

#include <algorithm>

namespace game {

bool ObjectEnableByGameModeCondition::IsEnabled() {
    const LevelController* level = LevelController::ins();
    const GameMode mode = level ? level->gameMode : GameMode::FreePlay;
    const bool in = std::find(gameModes.begin(), gameModes.end(), mode) != gameModes.end();
    // With notInMode set the result flips: a listed mode gives true != true, so false.
    return in != notInMode;
}

bool AllConditionsHold(bool start, const std::vector<engine::Ref<BaseObjectEnableCondition>>& conditions) {
    bool e = start;
    for (const auto& ref : conditions) {
        if (!e) break;
        // A reference that resolves to nothing is skipped, so it does not hide the object.
        if (auto* condition = ref.Get()) e = condition->IsEnabled();
    }
    return e;
}

void ObjectEnableController::Start() {
    // DEFAULT has to be settled before Apply passes it on.
    if (!defaultVariableName.empty()) {
        if (std::optional<int> value = GameConfig::GetIntByName(defaultVariableName)) DEFAULT = *value;
    }
    Apply();
    if (RemoteConfig* remote = RemoteConfig::ins.Get()) {
        engine::Ref<ObjectEnableController> self(this);
        listener_ = remote->onRemoteConfigLoad.Connect([self] {
            if (auto* controller = self.Get()) controller->Apply();
        });
        listening_ = true;
    }
}

void ObjectEnableController::OnDestroy() {
    if (RemoteConfig* remote = RemoteConfig::ins.Get(); remote && listening_)
        remote->onRemoteConfigLoad.Disconnect(listener_);
}

void ObjectEnableController::Apply() {
    const int remote = RemoteConfig::GetRemoteInt(TextUtil::GetEnumDescription(name), DEFAULT);
    gameObject()->SetActive(AllConditionsHold(SwitchAllows(remote), othersObjectEnableCondition));
}

bool GroupObjectEnableController::SwitchAllows(int remoteValue) const {
    return std::find(objectEnableConfigValues.begin(), objectEnableConfigValues.end(), remoteValue) !=
           objectEnableConfigValues.end();
}

} // namespace game
