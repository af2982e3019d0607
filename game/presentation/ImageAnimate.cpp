/*
 * Steps through a list of sprites on a timer and writes each frame to whichever targets its object
 * has. The play methods all go through Restart, which copies the chosen frames and resets the
 * timer and index; Update then advances until the list ends or loops.
 */
#include "game/presentation/ImageAnimate.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace game {

// Looks up only what is still missing, and ShowFrame calls it too, so playing works before Start
// has run.
void ImageAnimate::FindTargets() {
    if (!spriteRenderer_) spriteRenderer_ = GetComponent<engine::gfx::SpriteRenderer>();
    if (!image_) image_ = GetComponent<engine::ui::Image>();
}

void ImageAnimate::Start() {
    FindTargets();
    // Frames chosen by a play call before Start are kept, and automatic play then restarts those.
    if (currentSprites_.empty()) currentSprites_ = spriteList;
    if (autoPlay) Restart(currentSprites_);
}

void ImageAnimate::Play() {
    Restart(spriteList);
}

void ImageAnimate::Play(const std::string& name) {
    // The first set with the name wins.
    for (const auto& data : dataList) {
        if (data.name == name) {
            Restart(data.spriteList);
            return;
        }
    }
    Restart(spriteList);
}

void ImageAnimate::UpdateSpriteList(std::vector<engine::gfx::Sprite> sprites) {
    spriteList = std::move(sprites);
    Restart(spriteList);
}

void ImageAnimate::Stop() {
    isAnimating_ = false;
    frameIndex_ = currentSprites_.empty() ? 0 : static_cast<int>(currentSprites_.size()) - 1;
    ShowFrame(frameIndex_);
}

void ImageAnimate::Restart(const std::vector<engine::gfx::Sprite>& sprites) {
    // Copy first: `sprites` may be currentSprites_ itself.
    std::vector<engine::gfx::Sprite> frames = sprites;
    currentSprites_ = std::move(frames);
    frameElapsed_ = 0;
    frameIndex_ = 0;
    isAnimating_ = true;
    ShowFrame(0);
}

void ImageAnimate::ShowFrame(int index) {
    FindTargets();
    if (currentSprites_.empty()) return;
    const auto& frame = currentSprites_[static_cast<std::size_t>(index) % currentSprites_.size()];
    if (auto* renderer = spriteRenderer_.Get()) renderer->sprite = frame;
    if (auto* image = image_.Get()) image->sprite = frame;
}

void ImageAnimate::Update() {
    if (!isAnimating_ || currentSprites_.empty() || timeChange <= 0) return;
    FindTargets();
    if (!spriteRenderer_ && !image_) return;
    frameElapsed_ += engine::Time::deltaTime();
    if (frameElapsed_ <= timeChange) return;
    // The remainder is carried over, so the pace holds on average: 0.07 s at 0.05 s per frame
    // leaves 0.02. A long frame still advances one sprite only.
    frameElapsed_ -= timeChange;
    const int count = static_cast<int>(currentSprites_.size());
    ShowFrame(frameIndex_ % count);
    ++frameIndex_;
    // With three frames, the index reaches 3 after the last one is shown; a loop goes back to 0,
    // otherwise that sprite stays.
    if (frameIndex_ >= count) {
        if (isLoop)
            frameIndex_ = 0;
        else
            isAnimating_ = false;
    }
}

} // namespace game
