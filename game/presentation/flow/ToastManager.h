#pragma once
// Hands out rising toasts and recycles them. The holder they rise in is made on first use from
// the packaged template "Prefabs/ToastHolder" and kept across scene loads; each toast is a copy
// of the packaged template "Toast". Several toasts may rise at once; none waits for another.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/objects/SceneObjectPool.h"
#include "game/core/objects/Singleton.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

/// The toast service of the run.
class ToastManager : public SingletonComponent<ToastManager> {
public:
    ENGINE_COMPONENT(ToastManager)

    static constexpr const char* HOLDER_TEMPLATE = "Prefabs/ToastHolder";
    static constexpr const char* TOAST_TEMPLATE = "Toast";

    /// The toast objects, free and rising.
    std::shared_ptr<SceneObjectPool> toastPool = std::make_shared<SceneObjectPool>();
    /// The parent of every toast.
    engine::Ref<engine::GameObject> toastHolder;

    /// Shows a toast of `text`; `flag` is not used; `onComplete` runs once it has risen.
    void showToast(const std::string& text, bool flag = false, std::function<void()> onComplete = {});
    /// Gives a toast back to the pool.
    void backToCache(engine::GameObject* toast);
};

/// Registers the templates of the toasts (idempotent).
void RegisterToastTemplates();

} // namespace game
