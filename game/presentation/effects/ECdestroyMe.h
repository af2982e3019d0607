#pragma once
// An object that removes itself after a while (a spent effect, a passing decoration).

#include "engine/core/Component.h"
#include "engine/res/Fields.h"

namespace game {

/// Destroys its object once `deathtimer` seconds of game time have passed.
class ECdestroyMe : public engine::Component {
public:
    ENGINE_COMPONENT(ECdestroyMe)

    float deathtimer = 10.0f;
    float elapsed = 0.0f;

    void Update() override;

    static void describe(engine::res::Fields<ECdestroyMe>& f) {
        f.Field("deathtimer", &ECdestroyMe::deathtimer);
    }
};

} // namespace game
