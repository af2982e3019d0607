#pragma once
// The revival offer after a loss: revive for free, revive by watching a rewarded interstitial, or
// skip to the game over. A three-second countdown runs; when it ends without a choice the ad is
// started as if the player had asked for it. Keys: R or Return takes the revival shown, N or
// Escape skips; the buttons take clicks. Any choice stops the countdown and disables the buttons,
// so one offer gives one answer: no second ad request, no game over under an open ad.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class RevivalOfferPanel : public engine::Component {
public:
    ENGINE_COMPONENT(RevivalOfferPanel)

    /// Seconds the offer counts down before it starts the ad by itself.
    static constexpr float COUNTDOWN_SECONDS = 3.0f;

    /// The offer of the running scene.
    static inline engine::Ref<RevivalOfferPanel> ins;

    engine::Ref<engine::GameObject> panel;
    /// Revive by ad, revive for free, and skip.
    engine::Ref<engine::ui::Button> btnRevival, btnFreeRevival, btnDecline;
    /// The countdown; without it the offer waits for a choice.
    engine::Ref<engine::ui::Text> txtCountDown;
    /// Real seconds before the offer starts the ad by itself.
    float countdownSeconds = COUNTDOWN_SECONDS;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Opens the offer, with the free button when the revival is free for this death.
    void Show();
    /// Whether a death now would be revived for free: a new player (launches up to "TIMEPGFR"
    /// who has not had the free offer in this run) anywhere in the song, anyone within the first
    /// "TIMEPSFR" seconds; never in the food mode.
    static bool IsFreeRevival(float songTime);
    /// Revives without an ad: half health for an early death, full health otherwise.
    void FreeRevival();
    /// The rewarded interstitial, then the revival with full health; no ad means the game is over.
    void ShowAdsRewardToRevival();
    /// Turns it down: the game is over.
    void Skip();
    /// The choice the keys and the countdown take: the free revival when it is shown, else the ad.
    void Revive();
    bool IsShown() const { return panel && panel->activeSelf(); }
    /// The offer is open and no choice has been made yet.
    bool IsCounting() const { return waiting_; }
    /// The free button is the one shown.
    bool IsFreeShown() const { return free_; }

private:
    /// Stops the countdown and the buttons.
    void Close(bool hide);

    bool counting_ = false;
    bool waiting_ = false; ///< the offer is open and no choice has been made
    bool free_ = false;
    float left_ = 0.0f;
};

} // namespace game
