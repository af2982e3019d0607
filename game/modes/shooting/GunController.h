#pragma once
// The gun of the shooting mode. Its sight slides sideways along the tap line with the player's drag
// (the sight's local x; its world y is the game controller's), the gun body turns towards it, and
// the shot effects (muzzle particles, the shot sound, a pulse of the sight) play when the game
// controller shoots. A keyboard player steps the sight lane by lane with the arrow keys or jumps to
// a lane with its lane key. Every gun behaves alike; guns differ only in their look and sound.
//
// The body's turn is a yaw (about y), which a flat sprite cannot show: the body's first child, the
// model, leans about z by a share of it instead.

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/gfx/ParticleSystem.h"

#include <string>
#include <vector>

namespace game {

/// A gun of the shooting mode.
class GunController : public engine::Component {
public:
    ENGINE_COMPONENT(GunController)

    /// The gun that started last; empty once it is destroyed.
    static engine::Ref<GunController> ins;

    /// Yaw limits of the body, degrees.
    static constexpr float MIN_YAW = -63.0f;
    static constexpr float MAX_YAW = 23.0f;
    /// Degrees of yaw across the sight's whole range.
    static constexpr float YAW_SPAN = 86.0f;
    /// How much of the yaw the flat model leans about z.
    static constexpr float MODEL_LEAN = 0.5f;

    engine::Ref<engine::GameObject> gunSightTrans;
    engine::Ref<engine::GameObject> gunTrans;
    engine::Ref<engine::gfx::ParticleSystem> gunShotEff;
    /// The shot sound.
    engine::audio::AudioClipPtr audioSource;
    std::string gunID;
    float touchStartX = 0.0f;
    float sightStartX = 0.0f;
    float sightRestX = 0.0f;
    engine::Vec3 gunRestPosition{0.5f, -1.15f, -8.0f};
    engine::Vec3 gunRestRotation{-13.0f, -20.0f, 0.0f};
    float sightMaxX = 3.0f;
    float sightMinX = -3.0f;
    /// World x of the lanes, left to right, for the keyboard's lane steps (set by the game).
    std::vector<float> laneX;

    /// Shot sounds started so far (the loop's re-triggers included).
    int shotSoundCount() const { return shotSounds_; }
    /// A looping shot is running.
    bool isLooping() const { return looping_; }

    void SetGunPosXConfig(float min, float max);
    void PlayShotEff() { PlayShot(false); }
    void PlayShotEffLoop() { PlayShot(true); }
    /// Ends any running shot effect and puts the sight and the body back in their rest pose.
    void StopShotEffLoop();
    /// Moves the sight by a drag of `dx` screen pixels from where the drag began.
    void AimByDrag(float dx);
    /// Puts the sight at local x (clamped to the range) and turns the body to it.
    void AimAt(float x);
    /// The transform of the body's picture (its first sprite), or null.
    engine::Transform* BodyPicture() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlayShot(bool loop);
    void PlayShotSound();
    void RetriggerShot();
    void StepLanes();
    /// Screen width in pixels, from the main camera.
    static float ScreenWidth();

    bool looping_ = false;
    int shotSounds_ = 0;
};

} // namespace game
