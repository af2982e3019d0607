#pragma once
// One platform of the tile-hop track, or one plate under the track (a plate is the same kind of
// object, only wide and unseen until a fall flashes it). It stands for one note of the playing side:
// its icon shows the note's lane; a landing pulses it (brighter still for a perfect one); a fall
// flashes the plate under it three times. The scene has no animator for the 3D pieces, so the
// "Spawn", "Hit" and "Perfect" triggers are counted and drawn here as short pulses of light.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/WorldQuad.h"
#include "game/songs/TilesHopLevelData.h"

#include <vector>

namespace game::TilesHop {

/// A platform (or a plate) of the track.
class Platform : public engine::Component {
public:
    ENGINE_COMPONENT(Platform)

    /// Seconds of the landing pulse, and of one of the fall's three flashes (up and down).
    static constexpr float HIT_PULSE_SECONDS = 0.25f;
    static constexpr float FAIL_FLASH_SECONDS = 0.2f;
    static constexpr int FAIL_FLASHES = 3;

    /// Icons by lane (SetSprite(lane)).
    std::vector<engine::gfx::Sprite> noteSprites;
    /// The note icon.
    engine::Ref<engine::gfx::WorldQuad> sprite;
    /// The surface that lights up (a plate's flashes on a fall).
    engine::Ref<engine::gfx::WorldQuad> meshRenderer;
    /// The note time the platform stands for.
    float timePlay = 0.0f;
    /// Lane 0..4 on the track.
    int currentLane = 2;
    int star = 0;
    /// The note's lane.
    int noteID = 0;
    /// The note; null for a platform without one. Points into the chart's tile list.
    SectionNoteData* noteData = nullptr;
    /// Triggers fired since the platform was made (what an animator would have played).
    int spawnCount = 0, hitCount = 0, perfectCount = 0;
    /// The "Perfect" trigger is set and not yet consumed by a return to the pool.
    bool perfectTrigger = false;
    /// The surface's colour between pulses (the theme's platform colour when themed).
    engine::Color surfaceColor{1, 1, 1, 1};
    /// The surface takes the theme's platform colour (plates do not).
    bool themed = true;

    /// The note's lane and its icon; the icon sits forward on the platform for a bottom pivot.
    void SetSprite(int lane, const engine::gfx::Sprite& icon);
    /// The lane's own icon from noteSprites.
    void SetSprite(int lane);
    /// The icon's colour, keeping its alpha.
    void SetSpriteColor(engine::Color colour);
    /// A platform without a note shows no icon (not the last note's).
    void HideSprite();
    /// The landing pulse; the stronger one too when perfect.
    void Hit(bool perfect);
    /// The platform came onto the track.
    void Spawn() { ++spawnCount; }
    /// A plate: any flash stops and it is unseen again.
    void Reset();
    /// A plate: three quick flashes.
    void PlayFailEff();
    /// Seconds left of the fall's flashes (0 when none).
    float FailTimeLeft() const { return failLeft_; }

    void Update() override;

private:
    float hitLeft_ = 0.0f;
    bool hitPerfect_ = false;
    float failLeft_ = 0.0f;
};

} // namespace game::TilesHop
