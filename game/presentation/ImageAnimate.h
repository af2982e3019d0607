#pragma once
// A frame-by-frame sprite animation on the sprite renderer and the UI image of its own object,
// whichever it has. HUD icons, lane press effects and note effects use it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace game {

/// A named set of frames of an ImageAnimate.
struct ImageAnimateData {
    /// Name by which Play(name) picks it ("press").
    std::string name;
    /// Its frames.
    std::vector<engine::gfx::Sprite> spriteList;
};

/// Sprite-sequence animator.
class ImageAnimate : public engine::Component {
public:
    ENGINE_COMPONENT(ImageAnimate)

    /// The default frames.
    std::vector<engine::gfx::Sprite> spriteList;
    /// Named frame sets.
    std::vector<ImageAnimateData> dataList;
    /// Seconds per frame; 0 or less never advances.
    float timeChange = 0.05f;
    /// Starts over after the last frame; otherwise stays on it.
    bool isLoop = true;
    /// Plays the default frames when it starts.
    bool autoPlay = true;

    /// Restarts the default frames.
    void Play();
    /// Restarts the named frame set, or the default frames when no set has that name.
    void Play(const std::string& name);
    /// Stops on the last frame.
    void Stop();
    /// Replaces the default frames and restarts them.
    void UpdateSpriteList(std::vector<engine::gfx::Sprite> sprites);

    /// The frames playing.
    const std::vector<engine::gfx::Sprite>& currentSprites() const { return currentSprites_; }
    /// Index of the next frame to show.
    int frameIndex() const { return frameIndex_; }
    /// True while frames advance.
    bool isAnimating() const { return isAnimating_; }

    void Start() override;
    void Update() override;

private:
    void Restart(const std::vector<engine::gfx::Sprite>& sprites);
    void ShowFrame(int index);
    void FindTargets();

    std::vector<engine::gfx::Sprite> currentSprites_;
    float frameElapsed_ = 0;
    int frameIndex_ = 0;
    bool isAnimating_ = false;
    engine::Ref<engine::gfx::SpriteRenderer> spriteRenderer_;
    engine::Ref<engine::ui::Image> image_;
};

} // namespace game
