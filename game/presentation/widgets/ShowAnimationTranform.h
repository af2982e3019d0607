#pragma once
// The show and hide animation of a plain (non-UI) object: the same kinds as ShowAnimation but on
// the local position, without a delay and without fading.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/presentation/widgets/ShowAnimation.h"

namespace game {

/// Show and hide animation of a transform.
class ShowAnimationTranform : public engine::Component {
public:
    ENGINE_COMPONENT(ShowAnimationTranform)

    /// FADE is not a kind of this one and does nothing.
    ShowAnimType showAnimType = ShowAnimType::ZOOM_OUT;
    float timeAnim = 0.5f;
    float maxZoom = 5.0f;
    float minZoom = 0.0f;
    float maxWidth = 3000;
    float maxHeight = 3000;
    engine::Vec3 restScale{1, 1, 1};
    engine::Vec3 restPosition{};

    /// The local position and scale of the hidden state.
    engine::Vec3 HiddenPosition() const;
    engine::Vec3 HiddenScale() const;
    /// Animates to the hidden state over timeAnim.
    void HideAnimation();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyHiddenState();
    bool awake_ = false;
};

} // namespace game
