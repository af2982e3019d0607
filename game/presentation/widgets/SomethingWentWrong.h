#pragma once
// A message panel: hidden until a screen has something to tell (a locked mode, a list that could
// not load), then shown until its close button hides it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

/// The warning panel.
class SomethingWentWrong : public engine::Component {
public:
    ENGINE_COMPONENT(SomethingWentWrong)

    engine::Ref<engine::ui::Text> txtContent;

    /// Shows the panel with `text`.
    void ShowWarning(const std::string& text);
    /// Hides the panel.
    void Hide();
};

} // namespace game
