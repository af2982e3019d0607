#pragma once
// The automatic rewarded panel at game over: a three-second countdown after which a rewarded
// interstitial starts by itself. With no fresh rewarded interstitial the panel skips itself as
// soon as it opens. Escape or N skips at once.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <functional>

namespace game {

class RewardFullAutoShow : public engine::Component {
public:
    ENGINE_COMPONENT(RewardFullAutoShow)

    /// The panel of the running scene.
    static inline engine::Ref<RewardFullAutoShow> ins;

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::ui::Text> txtCountDown;
    /// Run when the reward is earned, and when the panel is skipped or the ad does not pay.
    std::function<void()> onAutoRun, onSkip;
    float countdownSeconds = 3.0f;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    /// Opens the panel (skipping at once when no rewarded interstitial is ready).
    void Show();
    /// Starts the ad.
    void ShowAdsReward();
    /// Closes the panel and runs `onSkip`.
    void Skip();
    bool IsShown() const { return panel && panel->activeSelf(); }

private:
    void Close();
    bool waiting_ = false;
    float left_ = 0;
};

} // namespace game
