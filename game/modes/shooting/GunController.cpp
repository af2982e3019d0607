/*
 * Turns touches and keys into a sight position and plays the shot effects. Update picks one input
 * source per frame: an aiming touch drags the sight, and only without one do the keys step it
 * between lanes. Both routes end in AimAt, which clamps the sight and turns the body with it.
 * Shots run apart from aiming: they animate the sight's scale and the body's pitch, while aiming
 * changes the sight's position and the body's yaw, so a gun can aim while it fires.
 */
#include "game/modes/shooting/GunController.h"

#include "engine/debug/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/EventSystem.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/settings/SettingController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

engine::Ref<GunController> GunController::ins;

namespace {

using engine::input::Input;
using engine::input::KeyCode;
using engine::input::TouchPhase;

constexpr float SIGHT_PULSE_SCALE = 1.6f;
constexpr float SIGHT_PULSE_SECONDS = 0.05f;
constexpr float PUNCH_DEGREES = -5.0f;
constexpr float PUNCH_SECONDS = 0.1f;

// The first touch that aims: lane keys make touches of their own, and a touch that began on a
// button belongs to the UI.
const engine::input::Touch* AimingTouch() {
    for (const auto& touch : Input::touches()) {
        // Touches made by lane keys are skipped here so that Update falls through to StepLanes,
        // which handles those keys.
        if (touch.fingerId >= engine::input::LANE_FINGER_BASE) continue;
        if (engine::ui::EventSystem::IsTouchTaken(touch.fingerId)) continue;
        return &touch;
    }
    return nullptr;
}

} // namespace

void GunController::SetGunPosXConfig(float min, float max) {
    sightMinX = min;
    sightMaxX = max;
}

void GunController::Start() {
    ins = this;
    if (engine::GameObject* sight = gunSightTrans.Get()) {
        engine::Vec3 p = sight->transform()->localPosition();
        sight->transform()->SetLocalPosition({sightRestX, p.y, p.z});
    }
    if (engine::GameObject* body = gunTrans.Get()) {
        body->transform()->SetLocalPosition(gunRestPosition);
        body->transform()->SetLocalEulerAngles(gunRestRotation);
    }
}

void GunController::OnDestroy() {
    if (engine::GameObject* sight = gunSightTrans.Get()) engine::tween::KillAll(sight->transform());
    // A gun destroyed after its replacement has started must not clear the replacement's
    // registration.
    if (ins.Get() == this) ins.Reset();
}

float GunController::ScreenWidth() {
    const engine::gfx::Camera* camera = engine::gfx::Camera::main();
    const int width = camera ? camera->pixelWidth() : 0;
    // The fallback keeps the division in AimByDrag away from zero when there is no camera or it
    // reports no width.
    return width > 0 ? static_cast<float>(width) : 1080.0f;
}

// ---------------------------------------------------------------------------------------------
// Aiming

void GunController::Update() {
    engine::GameObject* sight = gunSightTrans.Get();
    if (!sight) return;
    if (const engine::input::Touch* touch = AimingTouch()) {
        switch (touch->phase) {
        case TouchPhase::Began:
            // Both starting points are stored because a drag is relative: the sight moves from
            // where it was and does not jump to the finger.
            touchStartX = touch->position.x;
            sightStartX = sight->transform()->localPosition().x;
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            AimByDrag(touch->position.x - touchStartX);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            break;
        }
        // While an aiming touch exists the keys are ignored, including on the frame it ends.
        return;
    }
    StepLanes();
}

void GunController::AimByDrag(float dx) {
    // The factor 2 lets half a screen width cover the whole range. On a 1080 pixel screen with
    // limits -3 and 3, a drag of 270 moves the sight 0.25 * 6 * 2 = 3 units.
    AimAt(sightStartX + dx / ScreenWidth() * (sightMaxX - sightMinX) * 2.0f);
}

void GunController::AimAt(float x) {
    // The min and max let the limits be set in either order; std::clamp needs the lower one first.
    x = std::clamp(x, std::min(sightMinX, sightMaxX), std::max(sightMinX, sightMaxX));
    if (engine::GameObject* sight = gunSightTrans.Get()) {
        const engine::Vec3 p = sight->transform()->localPosition();
        sight->transform()->SetLocalPosition({x, p.y, 0.0f});
    }
    engine::GameObject* body = gunTrans.Get();
    if (!body) return;
    const float range = sightMaxX - sightMinX;
    // With limits -3 and 3 and a rest yaw of -20, x = 3 adds 43 degrees and gives 23, while x = -3
    // gives -63: exactly the two yaw limits. A zero range leaves the rest yaw.
    const float yaw =
        std::clamp(gunRestRotation.y + (range != 0 ? x * YAW_SPAN / range : 0.0f), MIN_YAW, MAX_YAW);
    const engine::Vec3 e = body->transform()->localEulerAngles();
    body->transform()->SetLocalEulerAngles({e.x, yaw, 0.0f});
    // The lean is measured from the rest yaw, so the model stands upright at rest; at yaw 23 it is
    // -43 * 0.5 = -21.5 degrees.
    if (body->transform()->childCount() > 0)
        body->transform()->GetChild(0)->SetLocalRotation(-(yaw - gunRestRotation.y) * MODEL_LEAN);
}

engine::Transform* GunController::BodyPicture() const {
    const engine::GameObject* body = gunTrans.Get();
    if (!body) return nullptr;
    const auto sprites = body->GetComponentsInChildren<engine::gfx::SpriteRenderer>(true);
    return sprites.empty() ? nullptr : sprites.front()->transform();
}

// Relies on Update having checked that the sight exists.
void GunController::StepLanes() {
    if (laneX.empty()) return;
    engine::GameObject* sight = gunSightTrans.Get();
    const float x = sight->transform()->localPosition().x;
    // The lane the sight is nearest to.
    int current = 0;
    // The strict comparison gives a tie to the lane further left.
    for (std::size_t i = 1; i < laneX.size(); ++i)
        if (std::fabs(laneX[i] - x) < std::fabs(laneX[static_cast<std::size_t>(current)] - x))
            current = static_cast<int>(i);
    const int last = static_cast<int>(laneX.size()) - 1;
    int target = -1;
    const bool left = Input::GetKeyDown(KeyCode::LeftArrow), right = Input::GetKeyDown(KeyCode::RightArrow);
    // Both arrows on the same frame cancel out, and the lane keys are then not looked at either. A
    // single arrow stops at the outer lanes.
    if (left != right) {
        target = std::clamp(current + (right ? 1 : -1), 0, last);
    } else if (!left) {
        // The other lane keys (D F J K, Up and Down by default) put the sight on their own lane.
        for (int lane = 0; lane <= last && lane < engine::input::LANE_COUNT; ++lane)
            if (Input::GetLaneDown(lane)) target = lane;
    }
    if (target < 0) return;
    AimAt(laneX[static_cast<std::size_t>(target)]);
    ENGINE_LOG_DEBUG("gun: sight on lane {}", target);
}

// ---------------------------------------------------------------------------------------------
// Shots

void GunController::PlayShot(bool loop) {
    if (engine::gfx::ParticleSystem* particles = gunShotEff.Get()) particles->Play();
    PlayShotSound();
    // Must come before the new sequence is built: it resets the scale and pitch that the sequence
    // starts from, and it clears looping_, which is set again at the end. Without a sight the
    // method stops after this, with looping_ false.
    StopShotEffLoop();
    engine::GameObject* sight = gunSightTrans.Get();
    if (!sight) return;
    engine::Transform* s = sight->transform();
    auto sequence = engine::tween::Sequence::Create();
    sequence.Append(engine::tween::Scale(s, SIGHT_PULSE_SCALE, SIGHT_PULSE_SECONDS));
    if (engine::GameObject* body = gunTrans.Get()) {
        engine::Ref<engine::GameObject> b(body);
        const float restX = gunRestRotation.x;
        sequence.Join(engine::tween::To([] { return 0.0f; },
                                        [b, restX](float t) {
                                            if (!b) return;
                                            engine::Vec3 e = b->transform()->localEulerAngles();
                                            // Half a sine wave, so the pitch leaves rest and
                                            // returns to it: from a rest of -13 it reaches -18 at
                                            // t = 0.5. Angles are read again on each step, so a
                                            // yaw set by aiming meanwhile is kept.
                                            e.x = restX +
                                                  PUNCH_DEGREES * std::sin(t * std::numbers::pi_v<float>);
                                            b->transform()->SetLocalEulerAngles(e);
                                        },
                                        1.0f, PUNCH_SECONDS));
    }
    sequence.Append(engine::tween::Scale(s, 1.0f, SIGHT_PULSE_SECONDS));
    if (loop) {
        // The loop has no end of its own and could outlast the gun, so the callback holds a Ref
        // and checks it.
        engine::Ref<GunController> self(this);
        sequence.AppendCallback([self] {
            if (self) self->RetriggerShot();
        });
        sequence.SetLoops(-1);
    }
    sequence.SetTarget(sight);
    looping_ = loop;
}

void GunController::PlayShotSound() {
    // Only sounds that really start are counted; with gun sounds off or no clip set, shotSounds_
    // stays as it is.
    if (!SettingController::IsGunSFXOn() || !audioSource) return;
    ++shotSounds_;
    AudioManager2::Instance()->PlaySFX(audioSource);
}

void GunController::RetriggerShot() {
    if (engine::gfx::ParticleSystem* particles = gunShotEff.Get()) {
        particles->Stop();
        particles->Play();
    }
    PlayShotSound();
}

void GunController::StopShotEffLoop() {
    looping_ = false;
    engine::GameObject* sight = gunSightTrans.Get();
    if (sight) {
        engine::tween::KillAll(sight->transform());
        sight->transform()->SetLocalScale({1, 1, 1});
    }
    if (engine::GameObject* body = gunTrans.Get()) {
        // The yaw is kept because it belongs to the aim; resetting it would turn the body away
        // from the sight after every shot.
        const float yaw = body->transform()->localEulerAngles().y;
        body->transform()->SetLocalEulerAngles({gunRestRotation.x, yaw, gunRestRotation.z});
    }
}

} // namespace game
