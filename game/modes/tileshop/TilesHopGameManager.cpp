/*
 * Runs one round of the tile hop, from laying the track to scoring the landings. ResetTrack clears
 * the counts, then renews the platforms, the ball and the theme; StartGame waits in a coroutine
 * until the song has passed the chart's start before the ball moves. AddScore turns a landing's
 * distance into a rating, which feeds both this manager's score and the game controller's.
 */
#include "game/modes/tileshop/TilesHopGameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/debug/Log.h"
#include "game/modes/tileshop/LevelGenerator.h"
#include "game/modes/tileshop/Player.h"
#include "game/modes/tileshop/TilesHopGameController.h"
#include "game/modes/tileshop/TilesHopMusicController.h"
#include "game/presentation/effects/RoundRingEffect.h"
#include "game/presentation/tileshop/GameTheme.h"
#include "game/songs/TilesHopTuning.h"

namespace game::TilesHop {

// The limits are inclusive and tested from the tightest up, so they must rise in that order for
// each rating to be reachable.
Judgement TilesHopGameManager::JudgeDistance(float distance) {
    if (distance <= TilesHopTuning::PERFECT_DISTANCE) return Judgement::PERFECT;
    if (distance <= TilesHopTuning::GOOD_DISTANCE) return Judgement::GOOD;
    if (distance <= TilesHopTuning::COOL_DISTANCE) return Judgement::COOL;
    return Judgement::BAD;
}

void TilesHopGameManager::Awake() {
    ins = engine::Ref<TilesHopGameManager>(this);
}

void TilesHopGameManager::OnDestroy() {
    // Cleared only while it still points here: a newer manager may have taken ins in its own
    // Awake.
    if (ins.Get() == this) ins = {};
}

void TilesHopGameManager::InitGame() {
    ResetTrack();
}

void TilesHopGameManager::Replay() {
    ResetTrack();
}

void TilesHopGameManager::ResetTrack() {
    // Made on the first reset and kept, so replays reuse the rings.
    if (!roundRingPool) {
        roundRingPool = std::make_shared<SceneObjectPool>();
        if (engine::GameObject* ring = ringTemplate.Get())
            roundRingPool->InstantiateIntoPool(ring, ring->transform()->parent());
    }
    score = perfectCount = star = revivalTime = 0;
    isRevival = false;
    round = 1;
    ++trackResets;
    if (LevelGenerator* generator = levelGenerator.Get()) generator->Init();
    if (Player* ball = player.Get()) ball->Reset();
    if (GameTheme* theme = gameTheme.Get()) theme->RandomTheme();
    ENGINE_LOG_INFO("tile hop: track reset, {} platforms",
                    levelGenerator ? levelGenerator->activePlatforms.size() : std::size_t{0});
}

void TilesHopGameManager::StartGame() {
    if (startRoutine_) StopCoroutine(startRoutine_);
    startRoutine_ = StartCoroutine(StartBallCor());
}

engine::Routine TilesHopGameManager::StartBallCor() {
    TilesHopGameController* gc = gameController.Get();
    MusicController* music = gc ? gc->musicController.Get() : nullptr;
    if (!music) co_return;
    // The base start has set the music going already: a plain Play of a playing source would start
    // the song over (and, after a pause, leave the track seconds ahead of it).
    music->PlayMusicScheduled(0);
    const float start = music->levelData ? music->levelData->startTime : 0.0f;
    engine::Ref<MusicController> clock(music);
    // Also ends when the music controller is gone, rather than waiting for ever. The test is
    // strict: with a start of 0 the ball stays put until the clock reads above 0.
    co_await engine::Until([clock, start] { return !clock || clock->GetCurrentTimePlay() > start; });
    if (Player* ball = player.Get()) {
        ball->StartMoving();
        ENGINE_LOG_INFO("tile hop: the ball sets off at {:.2f} units/s, the song at {:.2f} s",
                        ball->SpeedMoving, clock ? clock->GetCurrentTimePlay() : 0.0f);
    }
    startRoutine_ = {};
}

void TilesHopGameManager::AddScore(float distance) {
    TilesHopGameController* gc = gameController.Get();
    if (roundRingPool)
        if (engine::GameObject* ring = roundRingPool->GetPooledObject()) {
            if (Player* ball = player.Get()) {
                const engine::Vec3 at = ball->BallPosition();
                ring->transform()->SetPosition({at.x, 0.05f, at.z});
            }
            if (auto* effect = ring->GetComponent<RoundRingEffect>()) {
                const GameColor c = gameTheme ? gameTheme->currentGameColor : GameColor{1, 1, 1, 1};
                effect->Init(roundRingPool.get(), {c.r, c.g, c.b, 1});
            }
        }
    // The ring above needs no controller; the rating and the scores do.
    if (!gc) return;
    const Judgement rating = JudgeDistance(distance);
    if (rating == Judgement::PERFECT) ++perfectCount;
    score += gc->GetScoreTouchedBonus(rating);
    // The same bonus goes on the controller's own running score: with 300 there and a bonus of 50,
    // it is set to 350.
    gc->updateScore(gc->score + gc->GetScoreTouchedBonus(rating));
    gc->PlayBoxTouchedEffectTextByState(rating);
}

} // namespace game::TilesHop
