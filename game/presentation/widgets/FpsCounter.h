#pragma once
// The frame counter: "v" + GAME_VERSION + " FPS: " + the rate of the last frame, refreshed at most
// once per _hudRefreshRate seconds of unscaled time. It counts whether shown or not; the player's
// frame-counter and HUD settings decide whether the text is visible.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

/// Shows the frame rate.
class FpsCounter : public engine::Component {
public:
    ENGINE_COMPONENT(FpsCounter)

    engine::Ref<engine::ui::Text> _fpsText;
    /// Seconds between two refreshes of the text.
    float _hudRefreshRate = 1.0f;
    /// Unscaled time after which the text refreshes next.
    double nextUpdateTime = 0;
    /// The last counter created.
    static inline engine::Ref<FpsCounter> ins;

    /// Shows or hides the text; the counting goes on either way.
    void ShowFPS(bool show);
    /// One frame that lasted `frameSeconds` and ended at unscaled time `now`; true when the text
    /// was refreshed.
    bool CountFrame(double now, float frameSeconds);

    void Awake() override;
    void Start() override;
    void Update() override;
};

} // namespace game
