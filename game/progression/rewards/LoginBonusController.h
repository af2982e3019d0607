#pragma once
// The login bonus entry of a menu screen: on start it counts today for the current bonus, opens
// the popup by itself once per run when a reward waits, and shows its button while a bonus is open.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/progression/rewards/LoginBonus.h"

#include <memory>
#include <optional>

namespace game {

class LoginBonusPopup;

/// The login bonus controller.
class LoginBonusController : public engine::Component {
public:
    ENGINE_COMPONENT(LoginBonusController)
    std::shared_ptr<const LoginBonusCollection> loginBonusCollection;
    engine::Ref<LoginBonusPopup> loginBonusPopup;
    engine::Ref<engine::GameObject> btnLoginBonus;
    std::optional<LoginBonusMaster> currentLoginBonus;

    /// Shows the popup for the current bonus.
    void ShowLoginBonusPopup();
    /// Counts today for the current bonus.
    void CalculateLoginBonusReward();

    void Start() override;
};

} // namespace game
