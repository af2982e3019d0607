/*
 * Shows short messages on a canvas of their own, reusing toast objects through a pool. showToast
 * makes the holder when there is none, takes a free toast or builds one from the template, resets
 * it and hands it the text and the completion callback. backToCache puts a toast back for reuse.
 * toastPool is used without a check, so it must be set before the first call.
 */
#include "game/presentation/flow/ToastManager.h"

#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "game/presentation/Toast.h"
#include "game/presentation/flow/FlowBuilding.h"
#include "game/presentation/widgets/ScreenCanvas.h"

namespace game {
namespace {
// Over the loading screens, under the ads panel.
constexpr int TOAST_SORTING_ORDER = 25000;

engine::GameObject* BuildHolder(engine::Transform* holder) {
    engine::GameObject* root = engine::GameObject::Create("ToastHolder", holder);
    root->AddComponent<engine::ui::Canvas>()->sortingOrder = TOAST_SORTING_ORDER;
    AddScreenCanvasScaler(root);
    flow::Stretch(root);
    return root;
}

engine::GameObject* BuildToast(engine::Transform* holder) {
    engine::ui::Image* back =
        flow::Panel(holder, "Toast", "sprites/ui/panel.png", {0.5f, 0.5f}, {300, 60}, {0, 0});
    back->color = engine::Color{0.1f, 0.1f, 0.16f, 0.92f};
    // Panel's border of 40 would need 80 units, more than this panel's height of 60; 12 on each
    // side takes 24.
    back->border = {12, 12, 12, 12};
    back->raycastTarget = false;
    engine::GameObject* go = back->gameObject();
    engine::GameObject* label = engine::GameObject::Create("Text", go->transform());
    flow::Stretch(label);
    auto* text = label->AddComponent<engine::ui::Text>();
    text->fontSize = 30;
    text->wrap = false;
    text->alignment = engine::ui::TextAnchor::MIDDLE_CENTER;
    text->raycastTarget = false;
    auto* toast = go->AddComponent<Toast>();
    toast->toastText = text;
    toast->rectTransform = engine::ui::RectTransform::Ensure(go);
    return go;
}

engine::GameObject* FromTemplate(const char* path, engine::Transform* parent) {
    // Registered on demand, so a toast can be shown before any other code has registered the
    // templates.
    RegisterToastTemplates();
    auto templ = engine::res::Resources::Load<engine::res::Template>(path);
    if (engine::GameObject* copy = templ ? templ->Instantiate(parent) : nullptr) return copy;
    ENGINE_LOG_ERROR("[ToastManager] no template '{}'", path);
    return nullptr;
}
} // namespace

void RegisterToastTemplates() {
    engine::res::Resources::RegisterTemplate(ToastManager::HOLDER_TEMPLATE, BuildHolder);
    engine::res::Resources::RegisterTemplate(ToastManager::TOAST_TEMPLATE, BuildToast);
}

void ToastManager::showToast(const std::string& text, bool /*flag*/, std::function<void()> onComplete) {
    if (!toastHolder) {
        engine::GameObject* holder = FromTemplate(HOLDER_TEMPLATE, nullptr);
        // Without a holder the call ends here: no toast appears and onComplete is not run.
        if (!holder) return;
        engine::DontDestroyOnLoad(holder);
        toastHolder = holder;
    }
    engine::GameObject* go = nullptr;
    // The loop only looks for a free entry that still exists; GetPooledObject does the taking.
    // Leaving at once also avoids walking on through a list that the taking may have changed.
    for (const auto& free : toastPool->freeObjects())
        if (free) {
            go = toastPool->GetPooledObject();
            break;
        }
    if (!go) {
        go = FromTemplate(TOAST_TEMPLATE, toastHolder->transform());
        if (!go) return;
        // A new toast joins the pool as one in use, and becomes available to others through
        // backToCache.
        toastPool->AddActive(go);
    }
    go->SetActive(true);
    // A reused toast may have been left moved or scaled, so parent, scale and position are set
    // again before it starts.
    go->transform()->SetParent(toastHolder->transform(), false);
    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalPosition({0, 0, 0});
    Toast* toast = go->GetComponent<Toast>();
    if (!toast) {
        ENGINE_LOG_ERROR("[ToastManager] the toast template has no Toast");
        return;
    }
    toast->showToast(this, text, std::move(onComplete));
}

void ToastManager::backToCache(engine::GameObject* toast) {
    toastPool->ReturnToPool(toast);
}

} // namespace game
