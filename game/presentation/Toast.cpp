#include "game/presentation/Toast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Selectable.h"
#include "game/presentation/flow/ToastManager.h"

#include <algorithm>
#include <utility>

namespace game {

void Toast::showToast(ToastManager* owner, const std::string& text, std::function<void()> done) {
    manager = owner;
    onComplete = std::move(done);
    infoText = text;
    if (!toastText) {
        toastText = gameObject()->GetComponent<engine::ui::Text>();
        if (!toastText) toastText = gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    }
    if (!rectTransform) rectTransform = engine::ui::RectTransform::Ensure(gameObject());
    engine::ui::RectTransform* rect = rectTransform.Get();
    rect->SetAnchoredPosition({0, startPosition});
    if (engine::ui::Text* label = toastText.Get()) label->SetText(text);
    StartCoroutine(FitCor());
    gameObject()->transform()->SetAsLastSibling();
    Rise();
    ENGINE_LOG_INFO("[Toast] {}", text);
}

engine::Routine Toast::FitCor() {
    // The text lays itself out during the frame; its size is read once that has happened.
    co_await engine::FixedStep{};
    co_await engine::FixedStep{};
    engine::ui::Text* label = toastText.Get();
    engine::ui::RectTransform* rect = rectTransform.Get();
    if (!label || !rect) co_return;
    // A message longer than the screen is wide breaks into lines rather than running off both sides.
    const engine::ui::RectTransform* area = rect->parentRect();
    const float room = area ? area->rect().width - 2 * SCREEN_MARGIN : 0.0f;
    float width = label->preferredWidth() + PADDING;
    label->wrap = room > 0 && width > room;
    if (label->wrap) width = room;
    // The height is read at the final width: the label wraps to the toast's rectangle.
    rect->SetSizeDelta({width, rect->sizeDelta().y});
    rect->SetSizeDelta({width, label->preferredHeight() + PADDING});
    // Now that its size is known: a toast never hides a control (a button, a slider, a check box),
    // so it starts above any it would lie over on its way up, and rises from there.
    // A screen with no room for the rise keeps the toast still in the first gap it fits in.
    float rise = RISE;
    std::optional<float> from = ClearOfControls(startPosition, rise);
    if (!from) {
        rise = 0;
        from = ClearOfControls(startPosition, rise);
    }
    if (from && (*from != startPosition || rise != RISE)) {
        rect->SetAnchoredPosition({rect->anchoredPosition().x, *from});
        Rise(rise);
    }
}

void Toast::Rise(float by) {
    engine::ui::RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    rise_.Kill();
    engine::Ref<engine::ui::RectTransform> target(rect);
    engine::Ref<Toast> self(this);
    rise_ = engine::tween::To([target] { return target ? target->anchoredPosition().y : 0.0f; },
                              [target](float y) {
                                  if (target) target->SetAnchoredPosition({target->anchoredPosition().x, y});
                              },
                              rect->anchoredPosition().y + by, RISE_SECONDS)
                .SetEase(engine::tween::Ease::OutQuad)
                .SetTarget(gameObject())
                .OnComplete([self] {
                    if (Toast* toast = self.Get()) toast->Finish();
                });
}

std::optional<float> Toast::ClearOfControls(float y, float rise) {
    engine::ui::RectTransform* rect = rectTransform.Get();
    const engine::ui::RectTransform* area = rect ? rect->parentRect() : nullptr;
    if (!rect || !area) return y;
    const float height = rect->rect().height;
    const float highest = area->rect().height * 0.5f - height * 0.5f - rise - SCREEN_MARGIN;
    const engine::Vec2 at = rect->anchoredPosition();
    float candidate = y;
    // Each step lifts the toast over the highest control it meets, up to the top of the screen.
    for (int step = 0; step < MAX_PLACEMENT_STEPS && candidate <= highest; ++step) {
        rect->SetAnchoredPosition({at.x, candidate});
        const engine::Rect r = rect->GetScreenRect();
        const float unit = height > 0 ? r.height / height : 1.0f;
        const engine::Rect band{r.x, r.y, r.width, r.height + rise * unit};
        float blockedTo = -1;
        for (const engine::ui::Selectable* control : engine::FindObjectsOfType<engine::ui::Selectable>()) {
            if (!control->gameObject()->activeInHierarchy() || !control->interactable) continue;
            auto* shape = control->gameObject()->GetComponent<engine::ui::RectTransform>();
            if (!shape) continue;
            const engine::Rect b = shape->GetScreenRect();
            const bool meets = b.x < band.x + band.width && band.x < b.x + b.width &&
                               b.y < band.y + band.height && band.y < b.y + b.height;
            if (meets) blockedTo = std::max(blockedTo, b.y + b.height);
        }
        if (blockedTo < 0) {
            rect->SetAnchoredPosition(at);
            return candidate;
        }
        candidate += (blockedTo - r.y) / unit + BUTTON_GAP;
    }
    rect->SetAnchoredPosition(at);
    return std::nullopt;
}

void Toast::Finish() {
    gameObject()->SetActive(false);
    if (ToastManager* owner = manager.Get()) owner->backToCache(gameObject());
    auto done = std::move(onComplete);
    onComplete = {};
    if (done) done();
}

void ShowToast(std::string_view text) {
    ToastManager::Instance()->showToast(std::string(text));
}

} // namespace game
