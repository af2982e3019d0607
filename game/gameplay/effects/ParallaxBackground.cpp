/*
 * Shifts a layer by a share of the stage root's movement since the last frame, using a tween that
 * lasts one frame's time.
 */
#include "game/gameplay/effects/ParallaxBackground.h"

#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/gameplay/GameController.h"

namespace game {

void ParallaxBackground::LateUpdate() {
    // The first frame with a stage root only records its position, so the layer doesn't jump by
    // the root's starting offset.
    if (!background) {
        GameController* controller = GameController::THIS.Get();
        if (!controller || !controller->background) return;
        background = controller->background;
        lastBackgroundPosition = background->transform()->position();
        return;
    }
    const engine::Vec3 now = background->transform()->position();
    const engine::Vec3 moved = now - lastBackgroundPosition;
    lastBackgroundPosition = now;
    if (moved.x == 0 && moved.y == 0) return;
    engine::Transform* t = gameObject()->transform();
    const engine::Vec3 p = t->position();
    // With a multiplier of 0.25, a stage move of 2 in x shifts the layer by 0.5. Depth stays
    // unchanged.
    const engine::Vec3 to{p.x + moved.x * parallaxEffectMultiplier, p.y + moved.y * parallaxEffectMultiplier,
                          p.z};
    engine::tween::Move(t, to, engine::Time::deltaTime()).SetTarget(gameObject());
}

} // namespace game
