/*
 * Replays colour keys from a coroutine that reads the video's time once a frame. Start fills in
 * missing references from its own object and launches Replay only if there are colours. Step moves
 * keyIndex forward and tells Replay whether to go on.
 */
#include "game/online/ColorFromVideo.h"

#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"

namespace game {

void ColorFromVideo::RegisterComponentType() {
    engine::res::Resources::RegisterComponentType<ColorFromVideo>("ColorFromVideo");
}

void ColorFromVideo::describe(engine::res::Fields<ColorFromVideo>& f) {
    f.Field("Colors", &ColorFromVideo::Colors)
        .Field("ColorTimes", &ColorFromVideo::ColorTimes)
        .Field("deltaColorChange", &ColorFromVideo::deltaColorChange);
}

void ColorFromVideo::Start() {
    if (!videoPlayer)
        if (auto* own = gameObject()->GetComponent<StageVideoPlayer>()) videoPlayer = own;
    if (!targetSpriteRenderer)
        if (auto* own = gameObject()->GetComponent<engine::gfx::SpriteRenderer>()) targetSpriteRenderer = own;
    // Keys are recorded in the development tools; a stage without them has nothing to replay.
    if (!Colors.empty()) StartCoroutine(Replay());
}

bool ColorFromVideo::Step(double videoTime) {
    // With key times 0, 2 and 5, a video time of 5 ends the replay.
    if (ColorTimes.empty() || videoTime >= ColorTimes.back()) return false;
    // The two lists are separate fields and may differ in length, so the index is checked against
    // both.
    if (keyIndex < Colors.size() && keyIndex < ColorTimes.size() && videoTime > ColorTimes[keyIndex]) {
        if (engine::gfx::SpriteRenderer* target = targetSpriteRenderer.Get())
            target->color = Colors[keyIndex];
        // Moves on even without a sprite to tint.
        ++keyIndex;
    }
    return true;
}

engine::Routine ColorFromVideo::Replay() {
    keyIndex = 0;
    while (true) {
        // Looked up anew each frame, so the replay ends once the reference no longer resolves.
        const StageVideoPlayer* video = videoPlayer.Get();
        if (!video || !Step(video->VideoTime())) co_return;
        co_await engine::NextFrame{};
    }
}

} // namespace game
