#pragma once
// A UI element that animates in each time it is shown: it starts from a hidden state (zoomed,
// moved off by a distance, or transparent) and returns to where and how it was made; HideAnimation
// takes it back to the hidden state. Without a UI rectangle it does nothing.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// The ways an element appears.
enum class ShowAnimType {
    ZOOM_IN = 0,
    ZOOM_OUT = 1,
    SHAKE = 2,
    MOVE_FROM_BOTTOM = 3,
    MOVE_FROM_TOP = 4,
    MOVE_FROM_LEFT = 5,
    MOVE_FROM_RIGHT = 6,
    FADE = 7,
};

/// Show and hide animation of a UI element.
class ShowAnimation : public engine::Component {
public:
    ENGINE_COMPONENT(ShowAnimation)

    ShowAnimType showAnimType = ShowAnimType::ZOOM_OUT;
    float timeAnim = 0.5f;  ///< seconds of the animation
    float delayTime = 0.0f; ///< seconds before the show animation
    float maxZoom = 5.0f;   ///< ZOOM_IN's hidden scale, times the rest scale
    float minZoom = 0.0f;   ///< ZOOM_OUT's hidden scale, times the rest scale
    float maxWidth = 3000;  ///< the left and right kinds' hidden distance
    float maxHeight = 3000; ///< the bottom and top kinds' hidden distance
    engine::Vec3 restScale{1, 1, 1};
    engine::Vec2 restPosition{};
    engine::Ref<engine::ui::RectTransform> rect;

    /// The rest position (z 0); setting it keeps the new x and y.
    engine::Vec3 DefaultPosition() const { return {restPosition.x, restPosition.y, 0}; }
    void DefaultPosition(engine::Vec3 value) { restPosition = {value.x, value.y}; }

    /// Puts the element in its hidden state at once.
    void ApplyHiddenState();
    /// Animates the element to its hidden state over timeAnim.
    void HideAnimation();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool awake_ = false;
};

} // namespace game
