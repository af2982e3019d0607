#pragma once
// Building blocks of the code-built overlays (loading screens, popups, toasts): a placed
// rectangle, a stretched one, a centred label, a sliced panel, a captioned button and the turning
// waiting mark.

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

namespace game::flow {

/// A rect anchored at one point, of `size`, at `offset` from the anchor.
engine::ui::RectTransform* Place(engine::GameObject* go, engine::Vec2 anchor, engine::Vec2 size,
                                 engine::Vec2 offset = {});
/// A rect that fills its parent.
engine::ui::RectTransform* Stretch(engine::GameObject* go);
/// A centred text that takes no touches.
engine::ui::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text,
                        engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset, int fontSize);
/// The packaged picture at `path`; an empty sprite when it cannot be loaded.
engine::gfx::Sprite Picture(const std::string& path);
/// A nine-slice panel picture on a new object.
engine::ui::Image* Panel(engine::Transform* parent, const std::string& name, const std::string& sprite,
                         engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset);
/// A button with a caption; the caption's text element is returned through `caption`.
engine::ui::Button* CaptionButton(engine::Transform* parent, const std::string& name, const std::string& text,
                                  engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset,
                                  engine::ui::Text** caption = nullptr);
/// The waiting mark: a ring picture that a Spinner turns clockwise for as long as it is shown.
engine::ui::Image* SpinnerMark(engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 size,
                               engine::Vec2 offset);

} // namespace game::flow
