#pragma once
// The star of the lucky-star boost taken before a song: it waits beside the health bar, blinking,
// with a hand bouncing over it for a few seconds, until the player touches it on the press line;
// then it lights up and pulses while its effect lasts.

#include "game/core/modes/GameMode.h"
#include "game/gameplay/lucky/LuckyItem.h"

#include <string>

namespace game {

/// The point beside the health bar where a lucky star rests (world space, depth 0): right of the
/// bar's right edge at its height, further right in the landscape modes.
engine::Vec3 HealthBarStarPoint(GameMode mode);

class LuckyStarBoostItem : public LuckyItem {
public:
    ENGINE_COMPONENT(LuckyStarBoostItem)

    /// Lit (active) and unlit (waiting) looks, and the pointing hand.
    engine::Ref<engine::GameObject> iconOn, iconOff, iconHand;
    /// Sound effect name played on the touch; empty for none.
    std::string activateSoundEff;
    GameMode gameMode = GameMode::FreePlay;

    void Init(const LuckyItemInfo& settings) override;
    void OnActivate() override;
    void OnFinishActivating() override;
    void Update() override;

    /// Seconds of the hand's bounce: 10 rounds of 0.3 s down and 0.3 s back.
    static constexpr float HAND_TIME = 10 * 0.6f;

private:
    void SetAlpha(engine::GameObject* icon, float alpha);
    bool waiting_ = false;
    bool pulsing_ = false;
    float time_ = 0;
};

} // namespace game
