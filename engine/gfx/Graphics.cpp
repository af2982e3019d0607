/*
 * Opens the window for non-headless runs and registers the event pump and the renderer. Each is
 * added only while its Instance() is null, so a repeated Install keeps the ones already there.
 */
#include "engine/gfx/Graphics.h"

#include "engine/core/Engine.h"
#include "engine/gfx/Capture.h"
#include "engine/gfx/EventPump.h"
#include "engine/gfx/Renderer.h"

#include <memory>

namespace engine::gfx {

void Graphics::Install(const GraphicsConfig& config) {
    auto& engine = Engine::Instance();
    if (!engine.headless()) Window::Instance().Open(config.window);
    if (!config.screenshotPath.empty())
        Capture::SaveLastFrameOnShutdown(config.screenshotPath, config.lastFrame);
    if (!EventPump::Instance()) engine.AddSystem(std::make_shared<EventPump>());
    if (!Renderer::Instance()) engine.AddSystem(std::make_shared<Renderer>());
}

} // namespace engine::gfx
