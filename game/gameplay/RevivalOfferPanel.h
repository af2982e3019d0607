#pragma once
// The revive offer after a loss: "watch an ad to revive" or "no thanks", with a countdown that
// declines by itself. Keys: R or Return revives, N or Escape declines; the buttons take clicks.
// Any choice stops the countdown and disables both buttons, so one offer gives one answer.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/gameplay/PlaceholderRewardedAd.h"

namespace game {

class RevivalOfferPanel : public engine::Component {
public:
    ENGINE_COMPONENT(RevivalOfferPanel)

    /// The offer of the running scene.
    static inline engine::Ref<RevivalOfferPanel> ins;

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::ui::Button> btnRevive, btnDecline;
    engine::Ref<engine::ui::Text> txtCountDown;
    /// The ad that pays for the revival.
    engine::Ref<PlaceholderRewardedAd> rewardedAd;
    /// Real seconds before the offer declines by itself.
    float countdownSeconds = 5.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Opens the offer.
    void Show();
    /// Takes the offer: the ad, then the revival.
    void Revive();
    /// Turns it down: the game is over.
    void Decline();
    bool IsShown() const { return panel && panel->activeSelf(); }
    /// The countdown runs (no choice made yet).
    bool IsCounting() const { return counting_; }

private:
    /// Stops the countdown and the buttons.
    void Close(bool hide);

    bool counting_ = false;
    float left_ = 0.0f;
};

} // namespace game
