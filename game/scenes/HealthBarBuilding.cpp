/*
 * Assembles the health bar's objects in code and hands the moving parts to a HealthBar component.
 * Two pictures of the same size lie on each other, and the upper one is filled partially, so a
 * single fill amount shows both sides. A slider running the opposite way carries the icons along
 * the border between them.
 */
#include "game/scenes/HealthBarBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/scenes/SceneBuilding.h"

#include <string>

namespace game {
namespace {
// Icons ride the slider this far either side of the meeting point; the bar leaves room for them at
// both ends, so that they stay on screen at full and at no health.
constexpr float ICON_SIZE = 100;
constexpr float ICON_OFFSET = 45;
constexpr float MARGIN = 10;

engine::ui::Image* Picture(engine::Transform* parent, const std::string& name, const char* sprite,
                           engine::Vec2 size, engine::Color color, engine::Vec2 offset = {}) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    PlaceRect(go, {0.5f, 0.5f}, size, offset);
    auto* image = go->AddComponent<engine::ui::Image>();
    image->sprite = LoadSprite(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}
} // namespace

HealthBarLook DefaultHealthBarLook() {
    HealthBarLook look;
    look.player = engine::Color(0.35f, 0.85f, 0.4f);
    look.opponent = engine::Color(0.9f, 0.3f, 0.3f);
    return look;
}

HealthBar* BuildHealthBarObject(engine::Transform* parent, const HealthBarLook& look,
                                HealthBar* (*addBar)(engine::GameObject&)) {
    // An icon reaches 45 + 50 = 95 units from the meeting point, plus a margin of 10, so the bar
    // gives up 2 * 105 = 210 units of the reference width.
    const engine::Vec2 inner{engine::ui::CanvasScaler::DEFAULT_REFERENCE_RESOLUTION.x -
                                 2.0f * (ICON_OFFSET + ICON_SIZE * 0.5f + MARGIN),
                             look.thickness};
    // With the default look the frame is 22 + 12 = 34 high, which shows 6 units of it above and
    // below the bar.
    const engine::Vec2 frame{inner.x + look.framePadding, look.thickness + look.framePadding};
    engine::GameObject* go = engine::GameObject::Create("HealthBar", parent);
    PlaceRect(go, {0.5f, 0.0f}, frame, {0, 80});
    HealthBar* bar = addBar ? addBar(*go) : go->AddComponent<HealthBar>();
    Picture(go->transform(), "Frame", "sprites/healthbar/background.png", frame, look.frame);
    bar->myHealthImage =
        Picture(go->transform(), "PlayerHalf", "sprites/healthbar/fill.png", inner, look.player);
    // Created after the player's half, and so drawn over it. The player's picture stays whole and
    // shows wherever this one is not filled.
    auto* fill = Picture(go->transform(), "OpponentHalf", "sprites/healthbar/fill.png", inner, look.opponent);
    fill->type = engine::ui::ImageType::FILLED;
    fill->fillMethod = engine::ui::FillMethod::HORIZONTAL;
    fill->fillAmount = 0.5f;
    bar->fillImage = fill;
    bar->opHealthImage = fill;

    engine::GameObject* sliderObject = engine::GameObject::Create("IconSlider", go->transform());
    PlaceRect(sliderObject, {0.5f, 0.5f}, inner);
    auto* slider = sliderObject->AddComponent<engine::ui::Slider>();
    slider->interactable = false;
    // Runs against the fill, so health can be the slider's value directly: at 0.8 the handle
    // stands 20% from the left, just where a fill of 0.2 ends.
    slider->direction = engine::ui::SliderDirection::RIGHT_TO_LEFT;
    engine::GameObject* handle = engine::GameObject::Create("Handle", sliderObject->transform());
    // The handle has no size of its own; it is a moving point from which the two icons hang, 45
    // units to either side.
    slider->handleRect = PlaceRect(handle, {0.5f, 0.5f}, {0, 0});
    slider->SetValueWithoutNotify(0.5f);
    bar->iconSlider = slider;
    const engine::Vec2 icon{ICON_SIZE, ICON_SIZE};
    const engine::Color plain{1, 1, 1, 1};
    bar->opIcon = Picture(handle->transform(), "OpponentIcon", "sprites/healthbar/icon_opponent.png", icon,
                          plain, {-ICON_OFFSET, 0});
    bar->myIcon = Picture(handle->transform(), "PlayerIcon", "sprites/healthbar/icon_hero.png", icon, plain,
                          {ICON_OFFSET, 0});
    bar->txtHealth = MakeLabel(go->transform(), "HealthText", "", {0.5f, 0.5f}, {200, 40}, {0, -46}, 24);
    return bar;
}

} // namespace game
