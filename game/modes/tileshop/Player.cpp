/*
 * Carries the ball along the track: the root moves forward at a steady speed, input or automatic
 * play sets the sideways offset, and Hop derives the ball's height from the root's place between
 * two platforms. When a hop is complete, Land tests for a touch, reports a landing or a fall to
 * the game controller, and asks the LevelGenerator for the next target. A kinematic body means
 * this code moves the ball; StopMoving hands it to physics, and Revive and Reset take it back.
 */
#include "game/modes/tileshop/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/debug/Log.h"
#include "engine/gfx/WorldQuad.h"
#include "engine/input/Input.h"
#include "engine/phys/Collider3D.h"
#include "engine/phys/Physics3D.h"
#include "engine/time/Time.h"
#include "game/core/config/GameConfig.h"
#include "game/core/settings/SettingController.h"
#include "game/gameplay/HealthBar.h"
#include "game/gameplay/ScoreMultiplierState.h"
#include "game/modes/tileshop/LevelGenerator.h"
#include "game/modes/tileshop/Platform.h"
#include "game/modes/tileshop/TilesHopGameController.h"
#include "game/modes/tileshop/TilesHopGameManager.h"
#include "game/presentation/effects/MotionLoops.h"
#include "game/songs/LevelController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::TilesHop {

namespace {
Platform* PlatformOf(const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* go = ref.Get();
    return go ? go->GetComponent<Platform>() : nullptr;
}
engine::GameObject* ObjectOf(engine::Transform* t) {
    return t ? t->gameObject() : nullptr;
}
} // namespace

float Player::RootZ() const {
    return transform()->position().z;
}

engine::Vec3 Player::BallPosition() const {
    engine::GameObject* ball = jumpingPart.Get();
    return ball ? ball->transform()->position() : transform()->position();
}

void Player::PlaceBall(float x, float y) {
    if (engine::GameObject* ball = jumpingPart.Get()) ball->transform()->SetLocalPosition({x, y, 0});
}

// The sensitivity is read again on each start, so a changed setting takes effect from then on.
void Player::StartMoving() {
    isDragging = true;
    isMoving = true;
    sensitivity = SettingController::PlayerSensitivity();
}

// Hands the ball to physics with the speed it had along the track. The guard keeps a second call
// from resetting the velocity of a ball already in flight.
void Player::StopMoving() {
    if (!isMoving) return;
    isMoving = false;
    if (engine::phys::Rigidbody3D* body = ballBody.Get()) {
        body->isKinematic = false;
        body->velocity = {0, 0, SpeedMoving};
    }
    ballVelocity = {};
}

// After a fall, Land has already made the missed platform fromPlatform, so the ball comes back on
// that one and the song is set to its time. The sway is turned off so that the platform stays
// under the waiting ball. Moving again takes a call to StartMoving.
void Player::Revive() {
    isMoving = false;
    if (engine::phys::Rigidbody3D* body = ballBody.Get()) {
        body->isKinematic = true;
        body->velocity = {};
    }
    ballVelocity = {};
    engine::GameObject* from = fromPlatform.Get();
    if (!from) return;
    const engine::Vec3 p = from->transform()->position();
    const engine::Vec3 root = transform()->position();
    transform()->SetPosition({root.x, 0, p.z});
    lateralOffset = p.x;
    PlaceBall(p.x, 0);
    if (engine::GameObject* ball = jumpingPart.Get())
        ball->transform()->SetLocalScale({baseSize, baseSize, baseSize});
    if (auto* sway = from->GetComponent<MovingLoop>()) sway->SetEnabled(false);
    Platform* platform = from->GetComponent<Platform>();
    TilesHopGameController* gc = gameController.Get();
    if (platform && gc && gc->musicController) {
        gc->musicController->SetTimePlayMusic(platform->timePlay);
        ENGINE_LOG_INFO("tile hop: the ball is back on its platform, the song at {:.2f} s",
                        platform->timePlay);
    }
}

// Stands the ball on platform 0, so LevelGenerator::Init has to build the track first. The emptied
// refs make Hop look its platforms up again in the new row.
void Player::Reset() {
    isMoving = false;
    if (engine::phys::Rigidbody3D* body = ballBody.Get()) {
        body->isKinematic = true;
        body->velocity = {};
    }
    fromPlatform = {};
    targetPlatform = {};
    targetBackPlate = {};
    ballVelocity = {};
    LevelGenerator* generator = levelGenerator.Get();
    engine::Transform* first = generator ? generator->GetSpecificPlatform(0) : nullptr;
    const engine::Vec3 p = first ? first->position() : engine::Vec3{};
    transform()->SetPosition({transform()->position().x, 0, p.z});
    lateralOffset = 0;
    PlaceBall(p.x, 0);
    lastBallPosition = {};
    if (engine::GameObject* ball = jumpingPart.Get())
        ball->transform()->SetLocalScale({baseSize, baseSize, baseSize});
}

// LevelGenerator::Reposition spaces platforms by SpeedMoving and does not move those already
// placed, so the speed should be set before the track is built.
void Player::ChangeSpeed() {
    TilesHopGameController* gc = gameController.Get();
    MusicController* music = gc ? gc->musicController.Get() : nullptr;
    const float offset = music && music->levelData ? music->levelData->offsetSpeed : 0.0f;
    LevelController* level = LevelController::ins();
    const Song* song = level ? level->GetCurrentSong() : nullptr;
    float multiple = song && level ? song->GetSpeedMultiple(level->gameDifficultMode) : 1.0f;
    // Written as a negation so that NaN is caught along with zero and negatives.
    if (!(multiple > 0)) multiple = 1.0f;
    const float speed =
        (TilesHopTuning::BASE_SPEED + offset) * multiple * ScoreMultiplierState::GetBoostScoreMultiplier();
    // A chart speed far below 1 gives no forward speed at all: the ball would never reach a platform
    // and the hop's progress would divide by nothing.
    SpeedMoving =
        std::isfinite(speed) ? std::max(speed, TilesHopTuning::MIN_SPEED) : TilesHopTuning::BASE_SPEED;
}

void Player::Update() {
    TilesHopGameController* gc = gameController.Get();
    if (!gc || gc->gameState == GameState::PAUSE) return;
    // Input is tracked outside PLAYING too, though it steers only there. Steering comes before
    // Hop, which uses the new offset in the same frame; Shape comes last because it measures the
    // resulting motion.
    drag_.Update(engine::Time::deltaTime());
    if (gc->gameState == GameState::PLAYING) {
        if (GameConfig::IS_AUTO_PLAY)
            AutoSteer();
        else
            Steer();
    }
    if (!isMoving) return;
    engine::Vec3 root = transform()->position();
    root.z += SpeedMoving * engine::Time::deltaTime();
    transform()->SetPosition(root);
    Hop();
    Shape();
}

void Player::Steer() {
    engine::gfx::PerspectiveCamera* camera = mainCamera.Get();
    if (!camera) return;
    if (!drag_.began() && !drag_.held() && !drag_.ended()) return;
    engine::phys::RaycastHit hit;
    if (!engine::phys::Physics3D::Raycast(camera->ScreenPointToRay(drag_.position()), RAY_LENGTH, groundLayer,
                                          hit))
        return;
    if (drag_.began()) {
        isDragging = true;
        dragAnchor = hit.point;
    }
    if (drag_.ended()) {
        isDragging = false;
        return;
    }
    if (!drag_.held() || !isDragging) return;
    // The finger's distance from the anchor names an offset from the track's centre, not a change
    // to the current one. Anchor 1, finger at 3 and sensitivity 1.5 aim at 3; each update covers
    // the STEER_EASE share of what remains.
    lateralOffset += ((hit.point.x - dragAnchor.x) * sensitivity - lateralOffset) * STEER_EASE;
    lateralOffset = std::clamp(lateralOffset, -MAX_OFFSET, MAX_OFFSET);
}

void Player::AutoSteer() {
    // Automatic play has no finger: the offset eases to the target platform as a drag would.
    engine::GameObject* target = targetPlatform.Get();
    if (!target) return;
    lateralOffset += (target->transform()->position().x - lateralOffset) * STEER_EASE;
    lateralOffset = std::clamp(lateralOffset, -MAX_OFFSET, MAX_OFFSET);
}

// The hop follows the root's z, not a timer, so the ball is down just as it reaches the target's
// depth. The first calls after a reset only fetch the two platforms.
void Player::Hop() {
    LevelGenerator* generator = levelGenerator.Get();
    if (!generator) return;
    if (!fromPlatform) {
        fromPlatform = ObjectOf(generator->GetSpecificPlatform(0));
        return;
    }
    if (!targetPlatform) {
        targetPlatform = ObjectOf(generator->GetSpecificPlatform(1));
        return;
    }
    if (!targetBackPlate) targetBackPlate = ObjectOf(generator->GetSpecificPlatformBack(1));
    const engine::Vec3 from = fromPlatform->transform()->position();
    const engine::Vec3 to = targetPlatform->transform()->position();
    hopDistance = (to - from).Length();
    const float span = to.z - from.z;
    // Two platforms at the same depth: the hop is over as soon as it starts.
    hopProgress = span != 0 ? std::clamp((RootZ() - from.z) / span, 0.0f, 1.0f) : 1.0f;
    // Half a cosine wave: 0 at both ends, 1 at progress 0.5. The height also grows with distance:
    // a hop of 10 units peaks at jumpHeigh and one of 5 at half that, unless MAX_HOP_HEIGHT cuts
    // it off.
    hopArc = std::abs(std::cos((hopProgress - 0.5f) * std::numbers::pi_v<float>));
    const float height =
        std::clamp(jumpHeigh * std::min(hopArc, 1.0f) * hopDistance * 0.1f, 0.0f, MAX_HOP_HEIGHT);
    PlaceBall(lateralOffset, height);
    if (hopProgress >= 1.0f) Land();
}

void Player::Land() {
    TilesHopGameController* gc = gameController.Get();
    LevelGenerator* generator = levelGenerator.Get();
    if (!gc || !generator) return;
    Platform* target = PlatformOf(targetPlatform);
    const engine::Vec3 ball = BallPosition();
    overlaps_.clear();
    // Touching some platform is not enough: the target's own collider has to be among the
    // overlaps.
    const bool landed =
        target &&
        engine::phys::Physics3D::OverlapSphere(ball, LANDING_RADIUS, platformLayer, overlaps_) > 0 &&
        std::any_of(overlaps_.begin(), overlaps_.end(), [target](engine::phys::Collider3D* c) {
            return c->gameObject() == target->gameObject();
        });
    // Read before the track advances: with a single active platform the target is also the oldest,
    // and GetNextPlatform would clear its noteData.
    SectionNoteData* note = target ? target->noteData : nullptr;
    if (landed) {
        ++landings;
        const engine::Vec3 top = target->transform()->position() + engine::Vec3{0, PLATFORM_TOP, 0};
        if (engine::GameObject* effect = hitEffect.Get()) {
            effect->transform()->SetPosition(top);
            effect->SetActive(false);
            effect->SetActive(true);
        }
        const float distance = (ball - top).Length();
        ENGINE_LOG_INFO("tile hop: landed {:.2f} from the centre", distance);
        target->Hit(distance < TilesHopTuning::PERFECT_DISTANCE);
        if (note) gc->SingNote(*note, 1);
        // fromPlatform must take the old target before GetNextPlatform's result replaces it. That
        // call also shifts both rows by one, so plate 1 afterwards lies under the new target.
        fromPlatform = targetPlatform;
        targetPlatform = ObjectOf(generator->GetNextPlatform());
        targetBackPlate = ObjectOf(generator->GetSpecificPlatformBack(1));
        if (TilesHopGameManager* manager = gc->manager.Get()) manager->AddScore(distance);
        if (HealthBar* bar = gc->healthBar.Get()) bar->Increase(1);
        gc->TruePressButton(false);
        gc->countBoxPass(true);
        if (note) gc->OnBoxTriggerPrefectLine(*note);
        return;
    }
    ++falls;
    ENGINE_LOG_INFO("tile hop: fell at x {:.2f}", ball.x);
    // Plate 1 becomes plate 0 in the advance below, so its flash can run on until the next landing
    // or fall recycles it.
    if (Platform* plate = PlatformOf(targetBackPlate)) plate->PlayFailEff();
    if (note) gc->OnBoxTriggerPrefectLine(*note);
    fromPlatform = targetPlatform;
    targetPlatform = ObjectOf(generator->GetNextPlatform());
    targetBackPlate = ObjectOf(generator->GetSpecificPlatformBack(1));
    // Plates carry no lane of their own.
    gc->MissPressButton(0, false);
    if (Platform* next = PlatformOf(targetPlatform)) gc->PlayCharacterMiss(next->noteID, 1);
    gc->countBoxPass(true);
}

void Player::Shape() {
    // ballVelocity is the movement since the last frame, not per second. With baseSize 1 and
    // motion 0.3 the ball is 0.7 wide and 1.3 long; the clamps bound the stretch at high speed.
    const engine::Vec3 position = BallPosition();
    ballVelocity = position - lastBallPosition;
    lastBallPosition = position;
    engine::GameObject* ball = jumpingPart.Get();
    if (!ball) return;
    const float motion = ballVelocity.Length() * scaleMultiplyer;
    const float across = std::clamp(baseSize - motion, 0.4f, 2.0f);
    ball->transform()->SetLocalScale({across, across, std::clamp(baseSize + motion, 0.4f, 3.0f)});
    // The ball faces along its motion: its drawing lays its length (the stretch) that way.
    if (motion > 0)
        if (auto* quad = ball->GetComponent<engine::gfx::WorldQuad>())
            quad->axis = ballVelocity * (1.0f / ballVelocity.Length());
}

void Player::LateUpdate() {
    // The camera follows the ball while it hops; a ball that flies off leaves it behind.
    engine::gfx::PerspectiveCamera* camera = mainCamera.Get();
    engine::phys::Rigidbody3D* body = ballBody.Get();
    // The body stops being kinematic when StopMoving lets the ball go. The offset below is taken
    // from the root, not the ball, so the camera neither bobs with the hop nor shifts with
    // steering.
    if (!camera || (body && !body->isKinematic)) return;
    camera->transform()->SetPosition(transform()->position() + cameraOffset);
}

} // namespace game::TilesHop
