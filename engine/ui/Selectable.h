#pragma once
// The base of the widgets a player presses: whether it takes input, and the colour tint of its
// target graphic for the normal, highlighted (pointer over it), pressed and disabled states,
// faded in unscaled time. A widget is disabled when it is not interactable or a canvas group
// above it turns interaction off.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class Graphic;

/// How a widget shows its state.
enum class Transition { NONE, COLOR_TINT };
/// The state a widget shows.
enum class SelectionState { NORMAL, HIGHLIGHTED, PRESSED, DISABLED };

/// The tints of the states.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};                  ///< at rest
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1}; ///< a pointer is over it
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};     ///< held down
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f}; ///< not interactable
    float colorMultiplier = 1;                      ///< scales the tints (brightening above 1)
    float fadeDuration = 0.1f;                      ///< seconds of unscaled time
    bool operator==(const ColorBlock&) const = default;
};

/// Base of the pressable widgets.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable = true;                       ///< takes input
    Transition transition = Transition::COLOR_TINT; ///< how the state shows
    ColorBlock colors;                              ///< the tints of the states

    /// The graphic the tint goes to (the first graphic on the object unless set).
    Graphic* targetGraphic() const;
    /// Sets the graphic the tint goes to.
    void SetTargetGraphic(Graphic* graphic);
    /// Interactable, enabled, and allowed by every canvas group above.
    bool IsInteractable() const;
    /// The state shown now.
    SelectionState currentSelectionState() const;
    /// True while a pointer that went down on it is held.
    bool isPointerDown() const { return pointerDown_; }
    /// True while a pointer is over it.
    bool isPointerInside() const { return pointerInside_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;
    /// Shows the current state (at once, or fading).
    void EvaluateAndTransition(bool instant);

private:
    void FindTargetGraphic();

    Ref<Component> targetGraphic_;
    // The target as a graphic, cast once per target rather than once per frame.
    mutable Component* castFrom_ = nullptr;
    mutable Graphic* castTo_ = nullptr;
    // The newest component on the object when a search found no graphic (see FindTargetGraphic).
    std::uint64_t searchedUpTo_ = 0;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool shown_ = false; ///< a tint was applied since it was enabled
    Color fadeFrom_, fadeTo_;
    float fadeElapsed_ = 0, fadeDuration_ = 0;
};

} // namespace engine::ui
