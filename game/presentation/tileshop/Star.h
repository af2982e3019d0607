#pragma once
// A collectible star on the tile-hop track. When the ball (a 3D collider tagged "Player") enters its
// collider, `collectedEffect` bursts where the star was and the star is gone (put away inactive, so
// that the track can set it out again without making objects during play).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine::phys {
class Collider3D;
}

namespace game {

/// A pickup of the track.
class Star : public engine::Component {
public:
    ENGINE_COMPONENT(Star)

    static constexpr const char* PLAYER_TAG = "Player";
    /// The layer the player's collider is on.
    static constexpr const char* PLAYER_LAYER = "Ball";

    /// The pickup effect (restarted at each star taken); none shows no effect.
    engine::Ref<engine::GameObject> collectedEffect;
    /// Stars picked up in this run (the scene's count, for the HUD and checks).
    static inline int collectedCount = 0;

    /// Tests its collider against the ball once per fixed step.
    void FixedUpdate() override;
    /// The ball reached it.
    void Collect();

private:
    std::vector<engine::phys::Collider3D*> touching_;
};

} // namespace game
