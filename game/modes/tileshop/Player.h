#pragma once
// The tile-hop ball. Its root moves forward along +z at SpeedMoving; its ball child (jumpingPart)
// carries the sideways offset the player steers and the height of the hop from one platform to the
// next. When a hop ends the ball lands (a sphere test against the platforms) or falls through and
// hops on from the platform it missed. Steering: a drag (finger, mouse, or the arrow keys) casts a
// ray from the camera to the ground; the offset eases towards (hit x - the drag's first hit x) x
// sensitivity. In automatic play the ball steers itself to the target platform the same way.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/gfx/PerspectiveCamera.h"
#include "engine/input/DragInput.h"
#include "engine/phys/Rigidbody3D.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::phys {
class Collider3D;
}

namespace game::TilesHop {

class LevelGenerator;
class TilesHopGameController;

/// The ball.
class Player : public engine::Component {
public:
    /// Built by its scene, never copied.
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    static constexpr float STEER_EASE = 0.4f;
    static constexpr float MAX_OFFSET = 5.0f;
    static constexpr float RAY_LENGTH = 100.0f;
    static constexpr float LANDING_RADIUS = 0.5f;
    /// The landing distance is measured from this high over the platform's centre.
    static constexpr float PLATFORM_TOP = 0.3f;
    static constexpr float MAX_HOP_HEIGHT = 4.0f;

    engine::Ref<TilesHopGameController> gameController;
    engine::Ref<LevelGenerator> levelGenerator;
    float SpeedMoving = 10.0f;
    float jumpHeigh = 5.0f;
    std::uint32_t groundLayer = 0, platformLayer = 0, platformBackLayer = 0;
    engine::Ref<engine::GameObject> jumpingPart;
    /// Shown at the platform on each landing; none shows nothing.
    engine::Ref<engine::GameObject> hitEffect;
    float baseSize = 1.0f;
    float scaleMultiplyer = 1.0f;
    float hopDistance = 0.0f;
    float hopProgress = 0.0f;
    float hopArc = 0.0f;
    float sensitivity = 2.7f;
    float lateralOffset = 0.0f;
    bool isDragging = false;
    bool isMoving = false;
    engine::Vec3 ballVelocity{};
    engine::Vec3 lastBallPosition{};
    engine::Ref<engine::GameObject> fromPlatform, targetPlatform, targetBackPlate;
    engine::Ref<engine::phys::Rigidbody3D> ballBody;
    engine::Ref<engine::gfx::PerspectiveCamera> mainCamera;
    engine::Vec3 dragAnchor{};
    /// The camera's place relative to the root while it follows the ball.
    engine::Vec3 cameraOffset{0, 8.5f, -10.5f};
    /// Landings and falls so far (for the HUD line and checks).
    int landings = 0, falls = 0;

    /// Steering on: reads the player's sensitivity.
    void StartMoving();
    /// The ball flies off forward (the end of the song, a lost game).
    void StopMoving();
    /// Back to the start of the track.
    void Reset();
    /// Back onto the platform it last left; the song goes back to that platform's time.
    void Revive();
    /// Forward speed from the chart, the song and the speed boosts.
    void ChangeSpeed();
    /// The ball's world position (root plus its offset and hop).
    engine::Vec3 BallPosition() const;
    /// The root's z.
    float RootZ() const;

    void Update() override;
    void LateUpdate() override;

private:
    void Steer();
    void AutoSteer();
    void Hop();
    void Shape();
    void Land();
    void PlaceBall(float x, float y);
    engine::input::DragInput drag_;
    std::vector<engine::phys::Collider3D*> overlaps_;
};

} // namespace game::TilesHop
