#pragma once
// Small building blocks the scene builders share: placing a UI rectangle, a centred label, and a
// sprite from a packaged texture.

#include "engine/core/Math.h"
#include "engine/gfx/Sprite.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace ui
} // namespace engine

namespace engine::ui {
class ScrollView;
}

namespace game {

/// Gives the object a rect anchored at one point, of `size`, at `offset` from the anchor.
engine::ui::RectTransform* PlaceRect(engine::GameObject* go, engine::Vec2 anchor, engine::Vec2 size,
                                     engine::Vec2 offset = {});
/// The canvas's layer for the popups its own buttons open (made on first use, filling the canvas).
/// A screen raises it above its last control once the screen is built, so that a popup covers every
/// button of the screen it opens on, whatever order the pieces were built in.
engine::Transform* PopupLayer(engine::Transform* canvas);
/// A centred, non-clickable text under `parent`, placed as PlaceRect does; `text` is English and
/// is shown in the player's language (TextTranslatorUI).
engine::ui::Text* MakeLabel(engine::Transform* parent, const std::string& name, const std::string& text,
                            engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset, int fontSize);
/// Makes `text` shrink to fit its rectangle rather than run past it: drawn at its font size when
/// that fits, else at the largest smaller size that does (wrapping first where lines may break).
void ShrinkToFit(engine::ui::Text& text);
/// A button's caption under `button` of `buttonSize`: centred, kept clear of the picture's rim, and
/// shrunk to fit, so that a long caption or a longer language stays inside the button.
engine::ui::Text* MakeCaption(engine::Transform* button, const std::string& caption, engine::Vec2 buttonSize,
                              int fontSize);
/// A centred panel with the sliced panel picture, of `size`, under `parent`.
engine::GameObject* MakePanel(engine::Transform* parent, const std::string& name, engine::Vec2 size);
/// A panel of the menu screens: the sliced panel picture at `anchor` + `offset`, tinted.
engine::ui::Image* MakeTintedPanel(engine::Transform* parent, const std::string& name, engine::Vec2 anchor,
                                   engine::Vec2 size, engine::Vec2 offset, engine::Color tint);
/// A picture that keeps its aspect and takes no clicks, placed as PlaceRect does (its sprite set
/// by the caller).
engine::ui::Image* MakePicture(engine::Transform* parent, const std::string& name, engine::Vec2 anchor,
                               engine::Vec2 size, engine::Vec2 offset);
/// A button with the button picture and a centred caption, placed as PlaceRect does.
engine::ui::Button* MakeTextButton(engine::Transform* parent, const std::string& name,
                                   const std::string& caption, engine::Vec2 anchor, engine::Vec2 size,
                                   engine::Vec2 offset, int fontSize = 28);
/// Makes `view` a clipped list that scrolls up and down: its content is a child "Content" stretched
/// across the view's top, `contentSize` wide beyond the view's width (a delta) and high.
engine::ui::ScrollView* MakeVerticalScroll(engine::GameObject* view, engine::Vec2 contentSize);
/// The whole texture at `path` as a sprite; an empty sprite when it cannot be loaded.
engine::gfx::Sprite LoadSprite(const std::string& path, engine::Vec2 pivot = {0.5f, 0.5f},
                               float pixelsPerUnit = engine::gfx::Sprite::DEFAULT_PIXELS_PER_UNIT);

} // namespace game
