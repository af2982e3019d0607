/*
 * Writes the version and frame rate into a text at intervals; Update passes the engine's unscaled
 * clock to CountFrame, which decides whether a refresh is due.
 */
#include "game/presentation/widgets/FpsCounter.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/config/GameConfig.h"
#include "game/core/settings/SettingController.h"

#include <string>

namespace game {

void FpsCounter::Awake() {
    ins = engine::Ref<FpsCounter>(this);
}

void FpsCounter::Start() {
    ShowFPS(SettingController::IsShowFPSStatus());
}

void FpsCounter::ShowFPS(bool show) {
    if (_fpsText) _fpsText->gameObject()->SetActive(show);
}

bool FpsCounter::CountFrame(double now, float frameSeconds) {
    if (now <= nextUpdateTime) return false;
    // A frame of no measurable length has no rate; it shows 0 rather than dividing by it.
    const int fps = frameSeconds > 0 ? static_cast<int>(1.0f / frameSeconds) : 0;
    if (_fpsText) _fpsText->SetText("v" + GameConfig::GAME_VERSION + " FPS: " + std::to_string(fps));
    // Counted from this frame rather than from the missed deadline, so a long stall is followed by
    // one refresh, not a burst.
    nextUpdateTime = now + _hudRefreshRate;
    return true;
}

void FpsCounter::Update() {
    CountFrame(engine::Time::unscaledTime(), engine::Time::unscaledDeltaTime());
}

} // namespace game
