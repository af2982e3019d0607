#pragma once
// The splash thrown at the line when a note is hit well or a hold is held. Effects are pooled per
// template; templates of the same effect share a pool through their id.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/Sprite.h"
#include "game/core/objects/DoTrigger.h"

#include <string>
#include <vector>

namespace game {

/// A touch splash.
class TouchEffect : public engine::Component {
public:
    ENGINE_COMPONENT(TouchEffect)

    /// Pool key, shared by the templates of one effect.
    std::string id = "default";
    /// Seconds one splash shows before it goes back to its pool.
    float time_ = 1.0f;
    /// Tint per lane (index = lane mod 4); lanes past the end keep the sprite's colour.
    std::vector<engine::Color> colorLane;
    /// Sprite per lane (index = lane mod 4); empty keeps the renderer's sprite.
    std::vector<engine::gfx::Sprite> spriteLane;

    /// A particle burst tinted by lane; none for a sprite-only splash.
    engine::Ref<engine::gfx::ParticleSystem> particle;
    /// Fired per lane: with eight, lane + 4 x (0 or 1 at random), two variants a lane; otherwise
    /// the lane's own entry when there is one.
    std::vector<engine::Ref<DoTrigger>> listTrigger;

    /// The trigger Play fires for a lane (mod 4) among `count`, with `variant` 0 or 1; -1 for none.
    static int TriggerIndex(int lane, int count, int variant);
    /// Tints the particle's start colour by the lane's entry of colorLane.
    void SetColorId(int lane);
    /// Mirrors the splash vertically for a non-zero direction.
    void SetEffectDirection(int direction);
    /// Shows the splash for the lane: its sprite and tint, growing and fading over time_.
    void Play(int lane);
    /// The lane (mod 4) played last; -1 before any.
    int lastLane() const { return lastLane_; }

    /// An inactive default splash under `parent`: the lane's confirm glow, growing and fading.
    static engine::GameObject* CreateTemplate(engine::Transform* parent);

private:
    int lastLane_ = -1;
};

} // namespace game
