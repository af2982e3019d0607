#pragma once
// Reads the SDL event queue once per frame, before input is read, and hands every event to
// listeners: the input module takes touches, mouse and keys from here. A quit request stops
// the run after the frame; window size changes are announced.

#include "engine/core/Engine.h"
#include "engine/core/Signal.h"

#include <SDL_events.h>
#include <vector>

namespace engine::gfx {

/// The per-frame SDL event pump (an engine system).
class EventPump : public EngineSystem {
public:
    /// The installed pump, or null.
    static EventPump* Instance();
    /// Becomes the installed pump.
    EventPump();
    ~EventPump() override;

    void OnPumps() override;
    void OnShutdown() override;
    int Order() const override { return -100; }

    /// The events of the current frame, in arrival order.
    const std::vector<SDL_Event>& frameEvents() const { return frame_; }
    /// Queues an event as if SDL had delivered it; it arrives with the next pump (scripted
    /// input, tests).
    void Inject(const SDL_Event& event);

    /// Every event of the frame, as it is pumped.
    Signal<const SDL_Event&> onEvent;
    /// The window was closed or the process asked to quit; the run stops after this frame.
    Signal<> onQuit;
    /// The window's new size in window pixels.
    Signal<int, int> onWindowResized;

private:
    void Deliver(const SDL_Event& event);

    std::vector<SDL_Event> frame_;
    std::vector<SDL_Event> injected_;
};

} // namespace engine::gfx
