#pragma once
// A short message that rises and goes by itself. ToastManager hands toasts out and takes them
// back; ShowToast is the shorthand the game's code uses.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class ToastManager;

/// One rising message.
class Toast : public engine::Component {
public:
    ENGINE_COMPONENT(Toast)

    /// How far a toast rises, in canvas units, and over how many seconds.
    static constexpr float RISE = 50.0f;
    static constexpr float RISE_SECONDS = 2.5f;
    /// Width and height added around the text.
    static constexpr float PADDING = 10.0f;
    /// Room kept free between a toast and each side of the screen.
    static constexpr float SCREEN_MARGIN = 20.0f;
    /// Room kept free between a toast and a control it is lifted over.
    static constexpr float BUTTON_GAP = 8.0f;
    /// Controls a toast is lifted over at most before it gives up and starts where it was asked to.
    static constexpr int MAX_PLACEMENT_STEPS = 12;

    engine::Ref<engine::ui::Text> toastText;              ///< on this object or its first child with one
    engine::Ref<engine::ui::RectTransform> rectTransform; ///< the toast's rectangle
    std::string infoText;                                 ///< the text shown
    float startPosition = -400.0f;                        ///< vertical start position
    engine::Ref<ToastManager> manager;                    ///< the manager that gave it out
    std::function<void()> onComplete;                     ///< the caller's callback; may be empty

    /// Shows `text` from the start position, rising RISE over RISE_SECONDS; then the toast goes
    /// back to `owner` and `done` runs. A toast that would lie over a control on screen on its way
    /// up starts above it instead.
    void showToast(ToastManager* owner, const std::string& text, std::function<void()> done);

private:
    engine::Routine FitCor();
    void Rise(float by = RISE);
    /// The lowest start at or above `y` from which the toast and its rise cover no active control.
    /// The lowest start at or above `y` from which the toast and a rise of `rise` meet no control;
    /// none when the screen is full of them up to its top.
    std::optional<float> ClearOfControls(float y, float rise);
    void Finish();
    engine::tween::Tween rise_;
};

/// Shows a short message (a translated text) to the player.
void ShowToast(std::string_view text);

} // namespace game
