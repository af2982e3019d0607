#pragma once
// A component that shows a line of text. Text widgets and world text derive from it, so game
// code can write to "a label" without caring which kind it is.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <string>
#include <string_view>

namespace engine {

/// Base of every component that displays text.
class TextLabel : public Component {
public:
    /// The text shown.
    const std::string& text() const { return text_; }
    /// Replaces the text shown. The text is copied into the label's own string, whose storage is
    /// reused, so a line rewritten every frame allocates only when it outgrows what it held; the
    /// same text again changes nothing (no new layout).
    virtual void SetText(std::string_view value) {
        if (value == text_) return;
        text_.assign(value);
        if (Transform* t = transform()) t->MarkLayout(Transform::LAYOUT_CONTROLLERS);
    }

protected:
    std::string text_;
};

} // namespace engine
