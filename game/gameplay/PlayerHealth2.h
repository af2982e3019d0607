#pragma once
// A second health counter, in whole points, that test scenes show beside the health bar. Entering
// a range of health fires that range's stage trigger; at zero the game goes to its pre-game-over.
// Changes count only while a song is being played.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/objects/DoTrigger.h"

#include <vector>

namespace game {

/// One health range and what fires in it.
struct HealthChangeTrigger {
    /// Lowest health of the range.
    int minHealth = 0;
    /// Highest health of the range.
    int maxHealth = 0;
    /// Fired whenever health is set inside the range; may be none.
    engine::Ref<DoTrigger> animationTrigger;
};

/// The test scenes' whole-point health counter.
class PlayerHealth2 : public engine::Component {
public:
    ENGINE_COMPONENT(PlayerHealth2)

    /// The counter of the scene; set when it starts.
    static inline engine::Ref<PlayerHealth2> ins;

    /// Highest health.
    int maxHealth = 20;
    /// Health now.
    int currentHealth = 20;
    /// The ranges, checked in this order.
    std::vector<HealthChangeTrigger> listHealthChangeTrigger;

    void Start() override;
    /// Health = value, within 0..maxHealth, while a song is being played; below 1 the game goes
    /// to its pre-game-over.
    void SetHP(int value);
    /// Health += delta, as SetHP.
    void Change(int delta);
    /// Health = maxHealth, at any time.
    void RecoverFull();

private:
    void FireRangeTriggers();
};

} // namespace game
