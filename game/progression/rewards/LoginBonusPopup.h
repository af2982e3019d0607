#pragma once
// The login bonus popup: one cell per day (upcoming, claimable or claimed, by colour), the day
// count, and the claim button that claims the first claimable day per press.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/rewards/LoginBonus.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

/// One day cell.
class LoginBonusItem : public engine::Component {
public:
    ENGINE_COMPONENT(LoginBonusItem)
    engine::Ref<engine::GameObject> iconRewardClaimed;
    engine::Ref<engine::ui::Text> txtDay;
    engine::Ref<engine::ui::Image> iconReward, iconDay;

    LoginBonusDayMaster dayMaster;
    std::string loginBonusId;
    std::function<void()> onClaimed;

    static constexpr engine::Color CLAIMED{0.5f, 0.5f, 0.5f, 1};
    static constexpr engine::Color UPCOMING{1, 0.07058824f, 0.85882354f, 1};
    static constexpr engine::Color CLAIMABLE{1, 0.92156863f, 0.015686275f, 1};

    void Init(const std::string& bonusId, const LoginBonusDayMaster& day, std::function<void()> claimed);
    /// Not claimed and the day is reached.
    bool HasRewardToClaim() const;
    /// Marks the day claimed and hands its rewards to the reward system. Nothing without a reward
    /// system: the day stays claimable.
    bool ClaimReward();
    /// The cell's colour for its state.
    engine::Color StateColor() const;
};

/// The popup.
class LoginBonusPopup : public engine::Component {
public:
    ENGINE_COMPONENT(LoginBonusPopup)
    engine::Ref<engine::GameObject> container;
    /// Makes one day cell under the container.
    std::function<LoginBonusItem*(engine::Transform* parent)> makeItem;
    engine::Ref<engine::ui::Text> loginDayTxt;
    engine::Ref<engine::GameObject> btnClaim;

    std::string shownLoginBonusId;
    LoginBonusMaster loginBonus;
    std::vector<engine::Ref<LoginBonusItem>> items;

    void Show(const LoginBonusMaster& bonus);
    /// Claims the first claimable day.
    void Claim();
    void Hide();
    bool IsShown() const;

private:
    void RefreshClaimButton();
};

} // namespace game
