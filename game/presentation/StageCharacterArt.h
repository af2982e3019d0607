#pragma once
// Placeholder art for the singing characters of the running game's stage: each one is drawn with
// the frames of a placeholder atlas, showing the pose it was last asked for: a sing pose per lane, the miss
// pose, idle otherwise. A sing or miss pose stays up for a short while, so that a beat's idle does not
// swallow it at once.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gfx/SpriteAtlas.h"
#include "engine/gfx/SpriteRenderer.h"
#include "game/songs/Singer.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class MapData;

/// Draws the running game's stage characters with placeholder frames.
class StageCharacterArt : public engine::Component {
public:
    ENGINE_COMPONENT(StageCharacterArt)

    /// Seconds a sing or miss pose stays before idle may show again.
    float poseHoldTime = 0.35f;
    /// Uniform scale of the drawn frames.
    float artScale = 0.55f;
    /// Sorting order of the drawn frames.
    int sortingOrder = -10;
    /// The stage of the running game, or null; the game scene points it at its controller's stage.
    std::function<MapData*()> runningStage;

    /// The atlas frame name for a pose ("Sing2" -> "up", "MissNote0" -> "miss", else "idle").
    static std::string FrameFor(const std::string& pose);

    /// Gives new stage characters their art and shows each one's pose.
    void LateUpdate() override;

private:
    struct Drawn {
        engine::Ref<Singer> character;
        engine::Ref<engine::gfx::SpriteRenderer> renderer;
        engine::gfx::SpriteAtlas atlas;
        double actionUntil = -1;
        double seenPoseTime = -1;
    };
    void Attach(Singer& character, std::string_view atlasPath);
    std::vector<Drawn> drawn_;
};

} // namespace game
