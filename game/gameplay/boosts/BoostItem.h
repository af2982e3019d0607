#pragma once
// A boost button before a song: one rewarded ad unlocks a one-game advantage (double health,
// slower or faster notes for a score factor, free wrong presses, a lucky star at the start). The
// flags live in ScoreMultiplierState and are cleared when that game ends.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace game {

enum class BoostType { Health = 0, SpeedDown = 1, SpeedUp = 2, GhostTap = 3, LuckyStar = 4 };

class BoostItem : public engine::Component {
public:
    ENGINE_COMPONENT(BoostItem)

    engine::Ref<engine::GameObject> gInUse;
    engine::Ref<engine::ui::Text> txtInfo;
    BoostType boostType = BoostType::Health;
    /// The button that unlocks it with a rewarded ad.
    engine::Ref<engine::ui::Button> button;
    /// Shows a short message; unset, the toast manager shows it.
    std::function<void(const std::string&)> showToast;

    void Start() override;
    void OnBtnClick();
    void OnActive();
    /// The boost is offered in the current game mode.
    bool IsOffered() const;
    /// The boost's flag.
    bool& Flag() const;
    static const char* Name(BoostType type);

private:
    void OnFailed();
};

} // namespace game
