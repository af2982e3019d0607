#pragma once
// Interface elements that fire triggers when they start to overlap one of the kinds they wait
// for (a dragged item over its slot). An element's box is its rectangle on the screen.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/objects/DoTrigger.h"
#include "game/core/objects/Singleton.h"

#include <string>
#include <vector>

namespace game {

/// One interface element that detects overlaps.
class UIColliderDetector : public engine::Component {
public:
    ENGINE_COMPONENT(UIColliderDetector)

    engine::Ref<engine::ui::RectTransform> boxCollider;
    std::vector<engine::Ref<DoTrigger>> triggers;
    std::string myID;
    std::vector<std::string> otherIDs;
    bool isCollided = false;
    std::vector<engine::Ref<UIColliderDetector>> otherColliders;

    /// Fires the triggers in order.
    void OnTrigger();
    /// The box on the screen.
    engine::Rect Box();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Tests every pair of enabled detectors once per physics step.
class UIColliderDetectorManager : public SingletonComponent<UIColliderDetectorManager> {
public:
    ENGINE_COMPONENT(UIColliderDetectorManager)

    std::vector<engine::Ref<UIColliderDetector>> detectors;

    static bool Overlap(const engine::Rect& a, const engine::Rect& b);

    void Register(UIColliderDetector* detector);
    void Unregister(UIColliderDetector* detector);
    void FixedUpdate() override;

    /// The manager when one exists; none (and none made) otherwise.
    static UIColliderDetectorManager* Existing();

private:
    static inline engine::Ref<UIColliderDetectorManager> existing_;
};

} // namespace game
