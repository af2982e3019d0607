#pragma once
// Stand-in for the rewarded advertisement until the ads service is in the game: a house panel
// that counts down a few seconds of real time and then grants the reward. It keeps the ads
// service's calling shape (success, failure, skip callbacks; one call shows one ad) so that the
// caller moves to the real service unchanged.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <functional>

namespace game {

class PlaceholderRewardedAd : public engine::Component {
public:
    ENGINE_COMPONENT(PlaceholderRewardedAd)

    /// What the next ads end in (tests and scripted runs can choose).
    enum class Outcome { REWARD, FAIL, SKIP };
    static inline Outcome scriptedOutcome = Outcome::REWARD;

    /// The panel shown while the ad plays, and its countdown text.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::ui::Text> txtCountDown;
    /// Real seconds an ad lasts.
    float duration = 2.0f;

    /// Shows an ad; exactly one of the callbacks runs when it ends. A call while one plays fails.
    void ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail,
                        std::function<void()> onSkip);
    bool IsShowing() const { return showing_; }

    void Start() override;
    void Update() override;

private:
    void End();

    bool showing_ = false;
    float left_ = 0.0f;
    std::function<void()> onSuccess_, onFail_, onSkip_;
};

} // namespace game
