#pragma once
// The popup that shows one granted reward: an icon with its amount and a guide line, or a plain
// message. Its close button hides it and asks the reward system for the next entry.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

/// The reward popup.
class RewardReceivedPopup : public engine::Component {
public:
    ENGINE_COMPONENT(RewardReceivedPopup)

    engine::Ref<engine::ui::Image> rewardIcon;
    engine::Ref<engine::ui::Text> rewardText, numText, guideText;
    /// The icon-and-amount group.
    engine::Ref<engine::GameObject> container;

    /// The icon form.
    void ShowRewardPopup(const std::string& icon, const std::string& amountText,
                         const std::string& guideText);
    /// The text form.
    void ShowRewardPopup(const std::string& message);
    /// Hides the popup and shows the next queued reward, if any.
    void Hide();
    /// True while shown.
    bool IsShown() const;
};

} // namespace game
