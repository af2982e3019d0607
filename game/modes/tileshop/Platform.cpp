/*
 * Draws a track piece from two timers: Hit and PlayFailEff only set the time left, and Update
 * turns it into colour each frame. A running fail flash comes before the landing pulse, as both
 * write to the same surface.
 */
#include "game/modes/tileshop/Platform.h"

#include "engine/time/Time.h"
#include "game/presentation/tileshop/GameTheme.h"

#include <algorithm>
#include <cmath>

namespace game::TilesHop {

// noteID is stored even without a quad, because LevelGenerator::ChooseLane reads it.
void Platform::SetSprite(int lane, const engine::gfx::Sprite& icon) {
    noteID = lane;
    engine::gfx::WorldQuad* quad = sprite.Get();
    if (!quad) return;
    quad->SetEnabled(true);
    quad->sprite = icon;
    // An icon drawn from its bottom edge would stand off the platform's far side: bring it forward.
    quad->offset = icon.pivot.y == 0 ? engine::Vec3{0, 0.23f, -1.6f} : engine::Vec3{0, 0.23f, 0};
}

void Platform::SetSprite(int lane) {
    noteID = ((lane % 4) + 4) % 4;
    if (noteSprites.empty()) return;
    SetSprite(noteID, noteSprites[static_cast<std::size_t>(noteID) % noteSprites.size()]);
    noteID = ((lane % 4) + 4) % 4;
}

void Platform::SetSpriteColor(engine::Color colour) {
    if (engine::gfx::WorldQuad* quad = sprite.Get())
        quad->color = {colour.r, colour.g, colour.b, quad->color.a};
}

void Platform::HideSprite() {
    if (engine::gfx::WorldQuad* quad = sprite.Get()) quad->SetEnabled(false);
}

void Platform::Hit(bool perfect) {
    ++hitCount;
    if (perfect) {
        ++perfectCount;
        perfectTrigger = true;
    }
    hitLeft_ = HIT_PULSE_SECONDS;
    hitPerfect_ = perfect;
}

void Platform::Reset() {
    failLeft_ = 0.0f;
    if (engine::gfx::WorldQuad* surface = meshRenderer.Get()) surface->color.a = 0.0f;
}

// Sets the full 0.6 s, so a call during a flash restarts it instead of adding to it.
void Platform::PlayFailEff() {
    if (!meshRenderer) return;
    failLeft_ = FAIL_FLASH_SECONDS * FAIL_FLASHES;
}

void Platform::Update() {
    const float dt = engine::Time::deltaTime();
    engine::gfx::WorldQuad* surface = meshRenderer.Get();
    if (!surface) return;
    if (failLeft_ > 0) {
        failLeft_ = std::max(0.0f, failLeft_ - dt);
        // Up over the first half of each flash, down over the second.
        const float within = std::fmod(failLeft_, FAIL_FLASH_SECONDS) / FAIL_FLASH_SECONDS;
        // A triangle wave: with 0.55 s left, within is 0.75 and alpha 0.5; with 0.5 s left they
        // are 0.5 and 1.
        surface->color.a = failLeft_ > 0 ? 1.0f - std::abs(within * 2.0f - 1.0f) : 0.0f;
        return;
    }
    if (themed)
        if (GameTheme* theme = GameTheme::ins.Get()) surfaceColor = theme->PlatformColor();
    if (hitLeft_ <= 0) {
        if (themed) surface->color = surfaceColor;
        return;
    }
    {
        hitLeft_ = std::max(0.0f, hitLeft_ - dt);
        // Mixes the surface towards white. Halfway through a normal pulse glow is 0.5 * 0.6 = 0.3,
        // so a red of 0.5 becomes 0.65. The last step has glow 0 and so restores surfaceColor
        // exactly.
        const float glow = hitLeft_ / HIT_PULSE_SECONDS * (hitPerfect_ ? 1.0f : 0.6f);
        surface->color = {surfaceColor.r + (1 - surfaceColor.r) * glow,
                          surfaceColor.g + (1 - surfaceColor.g) * glow,
                          surfaceColor.b + (1 - surfaceColor.b) * glow, surfaceColor.a};
        return;
    }
}

} // namespace game::TilesHop
