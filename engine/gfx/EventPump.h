#pragma once
// Reads the SDL event queue once per frame, before input is read, and hands every event on: to
// the input module (InputSystem::Feed, with the moment the event happened on the run's clock) and
// to listeners (the UI takes text input from the frame's events). A quit request stops the run
// after the frame; window size changes are announced.
//
// SDL stamps an event when it takes it from the window system, so a frame loop that only reads
// events at frame start would stamp everything with that moment: WaitUntil keeps reading the
// window system while the loop waits for its next frame, so each event keeps its own millisecond.

#include "engine/core/Engine.h"
#include "engine/core/Signal.h"

#include <SDL_events.h>
#include <chrono>
#include <string>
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
    /// Queues a file dropped on the window, as SDL would deliver it (scripted input, tests).
    void InjectFileDrop(const std::string& path);

    /// Sleeps until `deadline`, taking window-system events into SDL's queue about once a
    /// millisecond meanwhile (a plain sleep without a window).
    static void WaitUntil(std::chrono::steady_clock::time_point deadline);

    /// Every event of the frame, as it is pumped.
    Signal<const SDL_Event&> onEvent;
    /// The window was closed or the process asked to quit; the run stops after this frame.
    Signal<> onQuit;
    /// A file was dropped on the window: its local path as the window system gave it.
    Signal<const std::string&> onFileDropped;
    /// The window's new size in window pixels.
    Signal<int, int> onWindowResized;

private:
    void Deliver(const SDL_Event& event, double clockNow);
    void FollowScreenSize();

    std::vector<SDL_Event> frame_;
    std::vector<SDL_Event> injected_;
    double previousClock_ = 0;  // the run's clock at the previous pump
    bool backgrounded_ = false; // the window is minimised or hidden
};

} // namespace engine::gfx
