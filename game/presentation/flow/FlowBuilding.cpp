/*
 * Builds small pieces of UI in code and hands back the element a caller goes on to adjust. Place
 * and Stretch only set an object's rect; the other element builders create a child object, size it
 * through Place and then add components. CaptionButton is layered on Panel and Label. Pictures go
 * through Picture, so one that fails to load leaves an element without a sprite, not a null
 * result.
 */
#include "game/presentation/flow/FlowBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/effects/MotionLoops.h"
#include "game/presentation/widgets/ButtonSound.h"

namespace game::flow {

engine::ui::RectTransform* Place(engine::GameObject* go, engine::Vec2 anchor, engine::Vec2 size,
                                 engine::Vec2 offset) {
    auto* rect = engine::ui::RectTransform::Ensure(go);
    // Both anchors are the same point, so the size delta is the size itself: {300, 60} gives a
    // rect 300 by 60 whatever the parent measures.
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

engine::ui::RectTransform* Stretch(engine::GameObject* go) {
    auto* rect = engine::ui::RectTransform::Ensure(go);
    // With anchors on opposite corners the size delta is a difference from the parent's size, so
    // zero means exactly as large.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

engine::ui::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text,
                        engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset, int fontSize) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    Place(go, anchor, size, offset);
    auto* label = go->AddComponent<engine::ui::Text>();
    label->fontSize = fontSize;
    label->alignment = engine::ui::TextAnchor::MIDDLE_CENTER;
    // A label may lie on top of a button; taking touches here would keep them from what is
    // beneath.
    label->raycastTarget = false;
    label->SetText(text);
    return label;
}

engine::gfx::Sprite Picture(const std::string& path) {
    auto texture = engine::gfx::TextureCache::Load(path);
    return texture ? engine::gfx::Sprite::FromTexture(texture) : engine::gfx::Sprite{};
}

engine::ui::Image* Panel(engine::Transform* parent, const std::string& name, const std::string& sprite,
                         engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    Place(go, anchor, size, offset);
    auto* image = go->AddComponent<engine::ui::Image>();
    image->sprite = Picture(sprite);
    image->type = engine::ui::ImageType::SLICED;
    // Sides of 40 take up 80 units across and down, so a smaller panel needs its border set again
    // afterwards.
    image->border = {40, 40, 40, 40};
    return image;
}

// Image, button and sound share one object, and the caption is a child as large as the button.
// `caption` may be null when the caller will not change the text later.
engine::ui::Button* CaptionButton(engine::Transform* parent, const std::string& name, const std::string& text,
                                  engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset,
                                  engine::ui::Text** caption) {
    engine::ui::Image* image = Panel(parent, name, "sprites/ui/button.png", anchor, size, offset);
    image->border = {24, 24, 24, 24};
    auto* button = image->gameObject()->AddComponent<engine::ui::Button>();
    image->gameObject()->AddComponent<ButtonSound>();
    engine::ui::Text* label =
        Label(image->gameObject()->transform(), "Text", text, {0.5f, 0.5f}, size, {0, 0}, 30);
    if (caption) *caption = label;
    return button;
}

engine::ui::Image* SpinnerMark(engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 size,
                               engine::Vec2 offset) {
    engine::GameObject* go = engine::GameObject::Create("Spinner", parent);
    engine::ui::RectTransform* rect = Place(go, anchor, size, offset);
    auto* image = go->AddComponent<engine::ui::Image>();
    image->sprite = Picture("sprites/ui/spinner.png");
    image->preserveAspect = true;
    image->raycastTarget = false;
    auto* spinner = go->AddComponent<Spinner>();
    // The mark turns its own rect; at 300 degrees a second a full turn takes 360 / 300 = 1.2
    // seconds.
    spinner->Progress = rect;
    // Clockwise (a positive turn about z is anticlockwise), a little under a turn a second.
    spinner->RotationSpeed = -300.0f;
    return image;
}

} // namespace game::flow
