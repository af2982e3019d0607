#pragma once
// On a challenge result: the offer to get the playing goal over by watching a rewarded ad (the
// panels show it while the challenge has nothing got over and a challenge follows it). Watched, the goal
// counts as got over (by ad) and the road map opens again, where the challenges after it are open; playing
// that goal again later costs another rewarded ad.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

/// The get-over-by-ad offer of a challenge result.
class ChallengeResultAdOffer : public engine::Component {
public:
    ENGINE_COMPONENT(ChallengeResultAdOffer)

    /// The button: the rewarded ad, then the goal got over and the road map again.
    void OnClick();

private:
    bool asked_ = false;
};

} // namespace game
