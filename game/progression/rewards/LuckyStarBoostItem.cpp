/*
 * The star moves through two phases held in waiting_ and pulsing_: Init starts the wait,
 * OnActivate swaps it for the pulse, and OnFinishActivating ends both and hides the star. Update
 * animates whichever phase is on from the shared clock time_, which restarts with each phase.
 * HealthBarStarPoint supplies the resting place here and is also the flight target of the falling
 * star.
 */
#include "game/progression/rewards/LuckyStarBoostItem.h"

#include "engine/debug/Log.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/audio/AudioManager2.h"
#include "game/gameplay/GameController.h"

#include <cmath>

namespace game {

namespace {
bool IsLandscape(GameMode mode) {
    return mode == GameMode::FreePlayLandscape || mode == GameMode::FreePlayNoteUpLandscape;
}

// Goes from a to b and back over `period` seconds, endlessly.
float PingPong(float a, float b, float period, float t) {
    const float phase = std::fmod(t, period) / period;
    // k rises from 0 to 1 in the first half of the period and falls back in the second. From 1 to
    // 0.5 over 2 s, the result is 0.75 at 0.5 s, 0.5 at 1 s and 0.75 again at 1.5 s.
    const float k = phase < 0.5f ? phase * 2.0f : 2.0f - phase * 2.0f;
    return a + (b - a) * k;
}
} // namespace

engine::Vec3 HealthBarStarPoint(GameMode mode) {
    const float shift = IsLandscape(mode) ? 1.5f : 0.5f;
    GameController* game = GameController::THIS.Get();
    HealthBar* bar = game ? game->healthBar.Get() : nullptr;
    engine::gfx::Camera* camera = game ? game->mainCamera.Get() : nullptr;
    auto* rect = bar ? bar->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
    // Without a bar rectangle or a camera there is nothing to measure, so the star rests at height
    // 0, moved right by the shift alone.
    if (!rect || !camera) return {shift, 0, 0};
    engine::Vec3 corners[4];
    rect->GetWorldCorners(corners);
    // The bar is drawn on the screen canvas: its right edge in pixels, taken into the world.
    const engine::Vec3 edge{corners[2].x, (corners[1].y + corners[0].y) * 0.5f, 110.0f};
    engine::Vec3 point = camera->ScreenToWorldPoint(edge);
    return {point.x + shift, point.y, 0};
}

// Only alpha is written, so each sprite keeps its own tint.
void LuckyStarBoostItem::SetAlpha(engine::GameObject* icon, float alpha) {
    if (!icon) return;
    for (auto* sprite : icon->GetComponentsInChildren<engine::gfx::SpriteRenderer>(true))
        sprite->color.a = alpha;
}

void LuckyStarBoostItem::Init(const LuckyItemInfo& settings) {
    LuckyItem::Init(settings);
    engine::Vec3 at = HealthBarStarPoint(gameMode);
    if (gameMode == GameMode::TilesHopFreePlay) at.y -= 0.8f;
    transform()->SetPosition(at);
    transform()->SetLocalScale({0.5f, 0.5f, 1});
    gameObject()->SetActive(true);
    if (engine::GameObject* off = iconOff.Get()) off->SetActive(true);
    if (engine::GameObject* on = iconOn.Get()) on->SetActive(false);
    if (engine::GameObject* hand = iconHand.Get()) hand->SetActive(true);
    // The blink of an earlier round may have stopped at a lower alpha.
    SetAlpha(iconOff.Get(), 1.0f);
    waiting_ = true;
    pulsing_ = false;
    time_ = 0;
    ENGINE_LOG_INFO("lucky star boost waits beside the health bar");
}

void LuckyStarBoostItem::OnActivate() {
    if (isActivated) return;
    waiting_ = false;
    isStarted = false;
    if (engine::GameObject* hand = iconHand.Get()) hand->SetActive(false);
    if (engine::GameObject* on = iconOn.Get()) on->SetActive(true);
    if (engine::GameObject* off = iconOff.Get()) off->SetActive(false);
    pulsing_ = true;
    // Restarting the clock makes the pulse begin at scale 0.5, the size set in Init, so the star
    // does not jump on the touch.
    time_ = 0;
    if (!activateSoundEff.empty())
        if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(activateSoundEff);
    ENGINE_LOG_INFO("lucky star boost activated");
    LuckyItem::OnActivate();
}

void LuckyStarBoostItem::OnFinishActivating() {
    pulsing_ = false;
    waiting_ = false;
    gameObject()->SetActive(false);
}

void LuckyStarBoostItem::Update() {
    LuckyItem::Update();
    const float dt = engine::Time::deltaTime();
    time_ += dt;
    if (waiting_) {
        SetAlpha(iconOff.Get(), PingPong(1.0f, 0.5f, 2.0f, time_));
        if (engine::GameObject* hand = iconHand.Get(); hand && hand->activeSelf()) {
            engine::Vec3 p = hand->transform()->localPosition();
            p.y = PingPong(-0.5f, -0.8f, 0.6f, time_);
            hand->transform()->SetLocalPosition(p);
            // The hand's active flag also ends its bounce, as the block above runs only while it
            // is set. The star goes on blinking without it.
            if (time_ >= HAND_TIME) hand->SetActive(false);
        }
    }
    if (pulsing_) {
        const float s = PingPong(0.5f, 0.7f, 0.4f, time_);
        transform()->SetLocalScale({s, s, 1});
    }
}

} // namespace game
