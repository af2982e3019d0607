/*
 * Answers Yes by opening the tap-to-beat page, stepping the dialogue once as a tap would, and
 * swapping the two answer buttons for Continue.
 */
#include "game/screens/story/RecommendAdjustLatencyDialog.h"

#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "game/core/settings/SettingController.h"
#include "game/screens/settings/SettingAdjustLatencyAudioController.h"
#include "game/screens/settings/SettingsOverGame.h"

namespace game {

void RecommendAdjustLatencyDialog::OnClickYes() {
    auto* settings = engine::FindObjectOfType<SettingController>(true);
    auto* calibration = engine::FindObjectOfType<SettingAdjustLatencyAudioController>(true);
    auto* pages = engine::FindObjectOfType<SettingsOverGame>(true);
    // All three are looked up before anything changes, so a scene lacking one closes the advice
    // with no page opened and no button swapped.
    if (!settings || !calibration || !pages) {
        ENGINE_LOG_WARN("latency advice: no calibration in this scene");
        End();
        return;
    }
    ENGINE_LOG_INFO("latency advice: the calibration opens");
    pages->ShowTapToBeat();
    OnSkip();
    if (buttonYes) buttonYes->SetActive(false);
    if (buttonNo) buttonNo->SetActive(false);
    if (buttonContinue) buttonContinue->SetActive(true);
}

} // namespace game
