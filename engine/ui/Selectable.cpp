#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine::ui {

namespace {
Color Scaled(Color c, float k) {
    return {std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f), std::clamp(c.b * k, 0.0f, 1.0f),
            std::clamp(c.a * k, 0.0f, 1.0f)};
}
} // namespace

Graphic* Selectable::targetGraphic() const {
    Component* target = targetGraphic_.Get();
    if (target != castFrom_) {
        castFrom_ = target;
        castTo_ = dynamic_cast<Graphic*>(target);
    }
    return castTo_;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    if (Graphic* old = targetGraphic(); old && old != graphic) old->SetTint(Color::White());
    targetGraphic_ = graphic ? &graphic->graphicComponent() : nullptr;
    castFrom_ = nullptr; // a new target may stand where a destroyed one stood
    shown_ = false;
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::DISABLED;
    if (pointerDown_ && pointerInside_) return SelectionState::PRESSED;
    if (pointerInside_) return SelectionState::HIGHLIGHTED;
    return SelectionState::NORMAL;
}

void Selectable::Awake() {
    if (!targetGraphic_)
        if (auto* g = GetComponent<Graphic>()) {
            targetGraphic_ = &g->graphicComponent();
            castFrom_ = nullptr;
        }
}

// A widget without a graphic is woken every frame; it looks again only when a component was added
// to its object since a look that found none. Components are only ever appended, each with a later
// sequence, so the newest one standing last tells.
void Selectable::FindTargetGraphic() {
    const auto& slots = gameObject()->components();
    std::uint64_t newest = 0;
    for (auto it = slots.rbegin(); it != slots.rend(); ++it)
        if (*it && !(*it)->IsDestroyRequested()) {
            newest = (*it)->attachSequence();
            break;
        }
    if (newest == searchedUpTo_) return;
    Awake();
    // Kept only for a search that found nothing: a target lost later is looked for at once.
    searchedUpTo_ = targetGraphic_ ? 0 : newest;
    // A graphic found now has not been shown the state yet (the one before it may have been).
    if (targetGraphic_) shown_ = false;
}

void Selectable::OnEnable() {
    shown_ = false;
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    if (Graphic* g = targetGraphic()) g->SetTint(Color::White());
}

void Selectable::Update() {
    EvaluateAndTransition(false);
    if (fadeElapsed_ < fadeDuration_) {
        fadeElapsed_ = std::min(fadeDuration_, fadeElapsed_ + Time::unscaledDeltaTime());
        if (Graphic* g = targetGraphic()) g->SetTint(Lerp(fadeFrom_, fadeTo_, fadeElapsed_ / fadeDuration_));
    }
}

void Selectable::EvaluateAndTransition(bool instant) {
    if (!targetGraphic_) FindTargetGraphic(); // the graphic may have been added after the widget
    Graphic* g = targetGraphic();
    if (!g || transition != Transition::COLOR_TINT) return;
    Color target = colors.normalColor;
    switch (currentSelectionState()) {
    case SelectionState::HIGHLIGHTED:
        target = colors.highlightedColor;
        break;
    case SelectionState::PRESSED:
        target = colors.pressedColor;
        break;
    case SelectionState::DISABLED:
        target = colors.disabledColor;
        break;
    case SelectionState::NORMAL:
        break;
    }
    target = Scaled(target, colors.colorMultiplier);
    if (shown_ && target == fadeTo_) return;
    if (instant || !shown_ || colors.fadeDuration <= 0) {
        g->SetTint(target);
        fadeElapsed_ = fadeDuration_ = 0;
    } else {
        fadeFrom_ = g->tint();
        fadeElapsed_ = 0;
        fadeDuration_ = colors.fadeDuration;
    }
    fadeTo_ = target;
    shown_ = true;
}

void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition(false);
}

} // namespace engine::ui
