#pragma once
// Fires triggers when a stage object meets one of the kinds it waits for. The engine has no
// physics colliders, so an object's area is the bounds of its sprites, and meeting is the start of
// an overlap of those areas.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/res/Fields.h"
#include "game/core/objects/DoTrigger.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// Fires its triggers when a detector with a listed id starts to overlap it.
class ColliderDetector : public engine::Component {
public:
    ENGINE_COMPONENT(ColliderDetector)

    std::vector<engine::Ref<DoTrigger>> triggers;
    std::string myID;
    std::vector<std::string> otherIDs;
    /// Child paths whose triggers fill `triggers` in stage data.
    std::vector<std::string> triggerPaths;

    /// Calls Trigger() on every entry of `triggers`, in order.
    void FireTriggers();
    /// The world bounds of this object's sprites; none without a sprite.
    std::optional<engine::Rect> Area() const;
    /// Detectors currently overlapping this one (checked each fixed step).
    const std::vector<engine::Ref<ColliderDetector>>& touching() const { return touching_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    static void describe(engine::res::Fields<ColliderDetector>& f);

private:
    static inline std::vector<ColliderDetector*> enabled_;
    std::vector<engine::Ref<ColliderDetector>> touching_;
};

} // namespace game
