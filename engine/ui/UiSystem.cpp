#include "engine/ui/UiSystem.h"

#include "engine/gfx/EventPump.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DeviceSafeArea.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextInput.h"

namespace engine::ui {

namespace {
std::weak_ptr<UiSystem>& Installed() {
    static std::weak_ptr<UiSystem> installed;
    return installed;
}
} // namespace

std::shared_ptr<UiSystem> UiSystem::Ensure() {
    // The engine drops its systems at shutdown; the weak handle tells when a run needs a new one.
    if (auto system = Installed().lock()) return system;
    auto system = std::make_shared<UiSystem>();
    Installed() = system;
    Engine::Instance().AddSystem(system);
    return system;
}

UiSystem* UiSystem::Current() {
    return Installed().lock().get();
}

UiSystem::UiSystem() {
    layer_ = gfx::RenderLayers::Add(
        Canvas::RENDER_LAYER_ORDER, [] { Canvas::DrawAll(); }, "ui");
}

void UiSystem::OnInput() {
    // Pointers meet the rectangles as the last frame drew them; the one layout pass is in OnRender.
    if (auto* pump = gfx::EventPump::Instance())
        for (const SDL_Event& e : pump->frameEvents()) TextInput::Feed(e);
    EventSystem::Instance().Process();
}

void UiSystem::OnRender() {
    Canvas::UpdateAllLayouts();
}

void UiSystem::OnShutdown() {
    gfx::RenderLayers::Remove(layer_);
    EventSystem::Instance().Reset();
    TextInput::Clear();
    TextInput::SetActive(false);
    DeviceSafeArea::Clear();
}

} // namespace engine::ui
