#include "game/presentation/Toast.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Log.h"
#include "engine/tween/ValueTweens.h"
#include "game/presentation/flow/ToastManager.h"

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
    rise_.Kill();
    engine::Ref<engine::ui::RectTransform> target(rect);
    engine::Ref<Toast> self(this);
    rise_ = engine::tween::To([target] { return target ? target->anchoredPosition().y : 0.0f; },
                              [target](float y) {
                                  if (target) target->SetAnchoredPosition({target->anchoredPosition().x, y});
                              },
                              rect->anchoredPosition().y + RISE, RISE_SECONDS)
                .SetEase(engine::tween::Ease::OutQuad)
                .SetTarget(gameObject())
                .OnComplete([self] {
                    if (Toast* toast = self.Get()) toast->Finish();
                });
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
