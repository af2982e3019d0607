/*
 * A star is either falling or flying. While isStarted holds, Update moves it by velocity, and Tick
 * counts beats until ChangeLane sets a sideways speed and a targetX for Update to stop at.
 * OnActivate ends the fall and starts the flight, which Update then runs from flyFrom_, flyTo_ and
 * flyTime_. The controller below only turns the player's health into a chance.
 */
#include "game/progression/rewards/LuckyStarItem.h"

#include "engine/core/Random.h"
#include "engine/debug/Log.h"
#include "engine/time/Time.h"
#include "game/core/audio/AudioManager2.h"
#include "game/gameplay/GameController.h"
#include "game/progression/rewards/LuckyStarBoostItem.h"
#include "game/songs/MusicController.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {
bool IsLandscape(GameMode mode) {
    return mode == GameMode::FreePlayLandscape || mode == GameMode::FreePlayNoteUpLandscape;
}
} // namespace

float LuckyStarItem::LaneX(int laneIndex) const {
    if (GameController* game = GameController::THIS.Get()) {
        const auto& lanes = game->defaulBoxPos;
        if (laneIndex >= 0 && static_cast<std::size_t>(laneIndex) < lanes.size())
            if (engine::GameObject* at = lanes[static_cast<std::size_t>(laneIndex)].Get())
                return at->transform()->position().x;
    }
    // Without a lane object the four lanes are spaced evenly around the centre: lanes 0 to 3 give
    // -2.25, -0.75, 0.75 and 2.25.
    return (static_cast<float>(laneIndex) - 1.5f) * 1.5f;
}

void LuckyStarItem::Init(const LuckyItemInfo& settings) {
    LuckyItem::Init(settings);
    beatCount = 0;
    flying_ = false;
    lane = engine::Random::Global().Range(0, 4);
    // A reused star must not keep the flight, the pulse or the sideways motion of its last round.
    const GameController* game = GameController::THIS.Get();
    // Without a game and at the default rate of 2 the star falls 10 units per second, so it needs
    // 2 s from height 10 to the lower limit of -10 in Update.
    velocity = {0, -(game ? game->boxSpeed : 5.0f) * speedRate, 0};
    targetX = LaneX(lane);
    transform()->SetPosition({targetX, defaultPosY, 0});
    transform()->SetLocalScale({1, 1, 1});
    gameObject()->SetActive(true);
}

void LuckyStarItem::Start() {
    LuckyItem::Start();
    if (GameController* game = GameController::THIS.Get())
        if (MusicController* music = game->musicController.Get()) music->Add(gameObject());
}

void LuckyStarItem::Tick(int /*bpm*/) {
    if (!isStarted) return;
    // With the default of 4, beats one to three return here and the fourth resets the count and
    // changes lane.
    if (++beatCount < numBpmChangeLane) return;
    beatCount = 0;
    ChangeLane();
}

void LuckyStarItem::ChangeLane() {
    int next = lane;
    if (IsLandscape(gameMode)) {
        static constexpr int SWAP[] = {1, 0, 3, 2};
        lane = SWAP[std::clamp(lane, 0, 3)];
        return;
    }
    // The outer lanes have a single neighbour, so the star must turn inwards there; from an inner
    // lane either side is drawn at random.
    if (lane == 0)
        next = 1;
    else if (lane == 3)
        next = 2;
    else
        next = lane + (engine::Random::Global().Range(0, 2) == 0 ? -1 : 1);
    velocity.x = next > lane ? speedChangeLane : -speedChangeLane;
    velocity.z = 0;
    targetX = LaneX(next);
    lane = next;
}

void LuckyStarItem::OnActivate() {
    if (isActivated) return;
    isStarted = false;
    flying_ = true;
    flyTime_ = 0;
    flyFrom_ = transform()->position();
    // Without a game or a health bar both ends of the flight are the same point, and the star
    // pulses where it was touched.
    flyTo_ = flyFrom_;
    if (GameController* game = GameController::THIS.Get(); game && game->healthBar) {
        flyTo_ = HealthBarStarPoint(gameMode);
        if (gameMode == GameMode::Challenge) flyTo_.y -= 0.8f;
    }
    ENGINE_LOG_INFO("lucky star activated");
    if (!activateSoundEff.empty())
        if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(activateSoundEff);
    LuckyItem::OnActivate();
}

void LuckyStarItem::OnFinishActivating() {
    flying_ = false;
    gameObject()->SetActive(false);
}

void LuckyStarItem::End() {
    flying_ = false;
    LuckyItem::End();
}

void LuckyStarItem::Update() {
    LuckyItem::Update();
    const float dt = engine::Time::deltaTime();
    if (flying_) {
        flyTime_ += dt;
        // The flight lasts half a second. After 0.25 s t is 0.5: the star is halfway and its scale
        // is 0.75. Later t stays at 1 and holds it at the target.
        const float t = std::min(1.0f, flyTime_ / 0.5f);
        transform()->SetPosition(flyFrom_ + (flyTo_ - flyFrom_) * t);
        // Shrinks to half on the way, then pulses between 0.5 and 0.7 while active.
        const float scale =
            t < 1.0f ? 1.0f - 0.5f * t : 0.6f + 0.1f * std::sin((flyTime_ - 0.5f) / 0.4f * 6.2831853f);
        transform()->SetLocalScale({scale, scale, 1});
        return;
    }
    if (!isStarted) return;
    engine::Vec3 p = transform()->position() + velocity * dt;
    // Arrival is tested by direction, not by equality, because a frame's step can pass the target;
    // the star is then put exactly on the lane. At 3 units per second, a hop of 1.5 units takes
    // 0.5 s.
    if ((velocity.x > 0 && p.x >= targetX) || (velocity.x < 0 && p.x < targetX)) {
        p.x = targetX;
        velocity.x = velocity.z = 0;
    }
    transform()->SetPosition(p);
    if (p.y < -10.0f) End();
}

int LuckyStarItemController::ProbabilityFor(float current, float maximum) const {
    // Written as a negation so that a NaN maximum is refused along with zero and negative ones.
    if (!(maximum > 0)) return 0;
    const float h = current * 100.0f / maximum;
    // The bounds are strict. With the defaults, 71% gives 2, exactly 70% gives 5, and exactly 30%
    // gives 10.
    if (h > static_cast<float>(percentHp1)) return probability_hp1;
    if (h > static_cast<float>(percentHp2)) return probability_hp2;
    return probability_hp3;
}

int LuckyStarItemController::ProbabilityActive() const {
    const GameController* game = GameController::THIS.Get();
    const HealthBar* bar = game ? game->healthBar.Get() : nullptr;
    return bar ? ProbabilityFor(bar->currentHealth, bar->MAX_HEALTH) : 0;
}

} // namespace game
