#pragma once
// Tints a stage sprite in step with the stage video: a list of colour keys, each with the video
// time from which it holds, replayed by the video's time. At most one key is applied per frame, so
// a burst of keys plays out over consecutive frames. The keys come with the stage's data.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/res/Fields.h"
#include "game/online/StageVideoPlayer.h"

#include <vector>

namespace game {

/// Colour keys replayed against a video.
class ColorFromVideo : public engine::Component {
public:
    ENGINE_COMPONENT(ColorFromVideo)

    /// The video whose time drives the keys; the object's own when none is set.
    engine::Ref<StageVideoPlayer> videoPlayer;
    /// The sprite to tint; may be none.
    engine::Ref<engine::gfx::SpriteRenderer> targetSpriteRenderer;
    std::vector<engine::Color> Colors;
    /// Video time in seconds of each colour.
    std::vector<float> ColorTimes;
    /// The change, in steps of 1/255, that made a new key when the keys were recorded.
    int deltaColorChange = 5;
    /// The next key to apply.
    std::size_t keyIndex = 0;

    void Start() override;
    /// Applies the next key when the video has passed its time; false once the last key time is
    /// reached.
    bool Step(double videoTime);

    static void RegisterComponentType();
    static void describe(engine::res::Fields<ColorFromVideo>& f);

private:
    engine::Routine Replay();
};

} // namespace game
