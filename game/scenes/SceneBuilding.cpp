/*
 * Provides the building blocks the scene builders share: placed rectangles, labels, captions,
 * panels, pictures, buttons, scroll views and sprite loading. Most helpers create one object under
 * a parent, place it through the same rectangle function, add its components and return the one
 * the caller is likely to adjust. Text passes through a single label function, which also attaches
 * the translator. Callers add the click handlers and any later changes themselves.
 */
#include "game/scenes/SceneBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/text/TextTranslatorUI.h"

#include <algorithm>

namespace game {

// Both anchors get the same point, so the rectangle keeps a fixed size whatever its parent's size,
// and `offset` is measured from that point. Anchor {0.5, 1} with offset {0, -60} means 60 below
// the middle of the parent's top edge.
engine::ui::RectTransform* PlaceRect(engine::GameObject* go, engine::Vec2 anchor, engine::Vec2 size,
                                     engine::Vec2 offset) {
    auto* rect = engine::ui::RectTransform::Ensure(go);
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

engine::ui::Text* MakeLabel(engine::Transform* parent, const std::string& name, const std::string& text,
                            engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset, int fontSize) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    PlaceRect(go, anchor, size, offset);
    auto* label = go->AddComponent<engine::ui::Text>();
    label->fontSize = fontSize;
    label->alignment = engine::ui::TextAnchor::MIDDLE_CENTER;
    // Labels often lie on buttons; as a raycast target the label would catch the click first.
    label->raycastTarget = false;
    label->SetText(text);
    // Built with its English text: shown in the player's language from its first frame on.
    TextTranslatorUI::Attach(*label);
    return label;
}

namespace {
// Below this a caption stops being readable; a caption that needs less is left to run over.
constexpr int SMALLEST_CAPTION_SIZE = 10;
// Room kept free on each side of a caption for the button picture's rim.
constexpr float CAPTION_INSET_X = 8.0f;
constexpr float CAPTION_INSET_Y = 4.0f;
} // namespace

// Takes the current font size as the upper limit, so the size must be set before this call. A size
// of 28 may shrink as far as 10.
void ShrinkToFit(engine::ui::Text& text) {
    text.bestFit = true;
    text.bestFitMaxSize = text.fontSize;
    // The minimum must not exceed the maximum: a font size of 8 gives the range 8 to 8 instead of
    // 10 to 8.
    text.bestFitMinSize = std::min(SMALLEST_CAPTION_SIZE, text.fontSize);
}

engine::ui::Text* MakeCaption(engine::Transform* button, const std::string& caption, engine::Vec2 buttonSize,
                              int fontSize) {
    // A 260 by 100 button leaves 244 by 92 for the text. The clamp to zero keeps a button narrower
    // than 16 or lower than 8 from producing a negative size.
    const engine::Vec2 inner{std::max(0.0f, buttonSize.x - 2 * CAPTION_INSET_X),
                             std::max(0.0f, buttonSize.y - 2 * CAPTION_INSET_Y)};
    engine::ui::Text* label = MakeLabel(button, "Caption", caption, {0.5f, 0.5f}, inner, {0, 0}, fontSize);
    ShrinkToFit(*label);
    return label;
}

// Returns the same layer on repeated calls, because it looks among the canvas's direct children by
// name before creating one. Renaming the object would make the next call add a second layer.
engine::Transform* PopupLayer(engine::Transform* canvas) {
    for (engine::Transform* child : canvas->children())
        if (child->gameObject()->name == "PopupLayer") return child;
    engine::GameObject* layer = engine::GameObject::Create("PopupLayer", canvas);
    auto* rect = engine::ui::RectTransform::Ensure(layer);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return layer->transform();
}

engine::GameObject* MakePanel(engine::Transform* parent, const std::string& name, engine::Vec2 size) {
    engine::GameObject* panel = engine::GameObject::Create(name, parent);
    PlaceRect(panel, {0.5f, 0.5f}, size);
    auto* background = panel->AddComponent<engine::ui::Image>();
    background->sprite = LoadSprite("sprites/ui/panel.png");
    background->type = engine::ui::ImageType::SLICED;
    // Sliced drawing keeps these border strips at their own size and stretches only the middle, so
    // the corners are not distorted on large panels.
    background->border = {40, 40, 40, 40};
    return panel;
}

engine::ui::Image* MakePicture(engine::Transform* parent, const std::string& name, engine::Vec2 anchor,
                               engine::Vec2 size, engine::Vec2 offset) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    PlaceRect(go, anchor, size, offset);
    auto* image = go->AddComponent<engine::ui::Image>();
    // The picture has no sprite yet; whichever one the caller sets keeps its proportions inside
    // `size`.
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

engine::ui::Image* MakeTintedPanel(engine::Transform* parent, const std::string& name, engine::Vec2 anchor,
                                   engine::Vec2 size, engine::Vec2 offset, engine::Color tint) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    PlaceRect(go, anchor, size, offset);
    auto* image = go->AddComponent<engine::ui::Image>();
    image->sprite = LoadSprite("sprites/ui/panel.png");
    image->type = engine::ui::ImageType::SLICED;
    // Half the border MakePanel uses for the same picture, which lets this version go down to
    // smaller sizes, such as a 60 high input field.
    image->border = {20, 20, 20, 20};
    image->color = tint;
    return image;
}

engine::ui::Button* MakeTextButton(engine::Transform* parent, const std::string& name,
                                   const std::string& caption, engine::Vec2 anchor, engine::Vec2 size,
                                   engine::Vec2 offset, int fontSize) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    PlaceRect(go, anchor, size, offset);
    go->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
    auto* button = go->AddComponent<engine::ui::Button>();
    MakeCaption(go->transform(), caption, size, fontSize);
    // No listener is attached here, so the button does nothing until the caller adds one.
    return button;
}

engine::gfx::Sprite LoadSprite(const std::string& path, engine::Vec2 pivot, float pixelsPerUnit) {
    auto texture = engine::gfx::TextureCache::Load(path);
    // A texture that fails to load yields an empty sprite, so callers can assign the result
    // without a check.
    return texture ? engine::gfx::Sprite::FromTexture(texture, pivot, pixelsPerUnit) : engine::gfx::Sprite{};
}

// Turns an already placed object into a vertical scroll area: the mask clips to its rectangle and
// a new "Content" child is what moves. Callers put their rows under `scroll->content`.
engine::ui::ScrollView* MakeVerticalScroll(engine::GameObject* view, engine::Vec2 contentSize) {
    view->AddComponent<engine::ui::RectMask>();
    auto* scroll = view->AddComponent<engine::ui::ScrollView>();
    scroll->horizontal = false;
    engine::GameObject* content = engine::GameObject::Create("Content", view->transform());
    auto* rect = engine::ui::RectTransform::Ensure(content);
    // The content spans the view's width and hangs from its top edge. Because of the stretch,
    // contentSize.x is added to the view's width while contentSize.y is the actual height: {0,
    // 900} is exactly as wide as the view and 900 tall.
    rect->SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, a later change of height extends the content downward and
    // leaves the first row in place.
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta(contentSize);
    scroll->content = engine::Ref<engine::ui::RectTransform>(rect);
    return scroll;
}

} // namespace game
