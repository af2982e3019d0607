#pragma once
// The advice after a song played on a wireless output: a two-line dialogue that offers the
// tap-to-beat calibration. Yes opens it over the game (the settings follow when it closes) and
// moves on to the line that waits for Continue; No closes the advice.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/screens/story/Dialog.h"

namespace game {

/// The latency advice.
class RecommendAdjustLatencyDialog : public Dialog {
public:
    ENGINE_COMPONENT(RecommendAdjustLatencyDialog)

    engine::Ref<engine::GameObject> buttonYes, buttonNo, buttonContinue;

    /// Opens the calibration over the game, advances, shows Continue in place of Yes and No;
    /// closes the advice when the game scene has no calibration.
    void OnClickYes();
};

} // namespace game
