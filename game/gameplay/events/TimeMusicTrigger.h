#pragma once
// A stage component that fires a set of trigger actions once the song passes a moment: all of
// them, or a number of them chosen at random. Seeking re-arms it when the song goes back before
// its moment.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/objects/DoTrigger.h"

#include <cstdint>
#include <vector>

namespace game {

class TimeMusicTrigger : public engine::Component {
public:
    ENGINE_COMPONENT(TimeMusicTrigger)

    /// Song time after which it fires.
    float timeTrigger = 0.0f;
    /// The actions.
    std::vector<engine::Ref<DoTrigger>> listTrigger;
    /// Below 1: every action; otherwise that many chosen at random.
    std::int32_t numTriggerRandom = 0;
    /// Fired (or skipped).
    bool isTriggered = false;

    float TimeTrigger() const { return timeTrigger; }
    /// Fires in the first frame whose song time is above timeTrigger.
    void Update() override;
    /// Fires when `time` is above timeTrigger and it has not fired.
    void CheckAndTrigger(float time);
    /// As CheckAndTrigger; then re-arms when `time` is below timeTrigger.
    void DebugCheckAndTrigger(float time);
    /// Marks it fired without firing when `time` is above timeTrigger.
    void SkipAll(float time);

private:
    void Fire();
};

} // namespace game
