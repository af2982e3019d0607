#pragma once
// Start-up of rendering for a run: call once after Engine::Init. A window run opens the window
// (and goes on without one, logged, when there is no display); every run gets the SDL event pump
// and the renderer as engine systems. Engine::Shutdown takes them down again.

#include "engine/gfx/Window.h"

#include <cstdint>
#include <string>

namespace engine::gfx {

/// How rendering starts.
struct GraphicsConfig {
    WindowConfig window;        ///< used in window runs only
    std::string screenshotPath; ///< when set, the last frame is written there as a PNG at shutdown
    std::int64_t lastFrame = 0; ///< the run's last frame when known (--frames), so only it is drawn
};

/// Rendering set-up.
class Graphics {
public:
    /// Installs the event pump and the renderer; opens the window unless the engine is headless.
    static void Install(const GraphicsConfig& config = {});
};

} // namespace engine::gfx
