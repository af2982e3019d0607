#include "engine/gfx/EventPump.h"

#include "engine/gfx/Window.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlEventTime.h"
#include "engine/time/Time.h"

#include <SDL.h>
#include <thread>

namespace engine::gfx {

namespace {
EventPump* gInstance = nullptr;
} // namespace

EventPump* EventPump::Instance() {
    return gInstance;
}

EventPump::EventPump() {
    gInstance = this;
}

EventPump::~EventPump() {
    if (gInstance == this) gInstance = nullptr;
}

void EventPump::Inject(const SDL_Event& event) {
    injected_.push_back(event);
}

void EventPump::InjectFileDrop(const std::string& path) {
    SDL_Event event{};
    event.type = SDL_DROPFILE;
    // Owned like SDL's own: Deliver frees it.
    event.drop.file = SDL_strdup(path.c_str());
    injected_.push_back(event);
}

void EventPump::WaitUntil(std::chrono::steady_clock::time_point deadline) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        std::this_thread::sleep_until(deadline);
        return;
    }
    for (;;) {
        SDL_PumpEvents();
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return;
        std::this_thread::sleep_until(std::min(deadline, now + std::chrono::milliseconds(1)));
    }
}

void EventPump::OnPumps() {
    frame_.clear();
    FollowScreenSize();
    const double clockNow = Time::realtimeSinceStartup();
    std::vector<SDL_Event> injected;
    injected.swap(injected_);
    for (const auto& e : injected) Deliver(e, clockNow);
    // Without a video subsystem (headless) there is no queue to read.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Deliver(e, clockNow);
    }
    previousClock_ = clockNow;
}

// With a renderer logical size SDL reports the mouse in logical pixels and fingers as fractions
// of the logical screen, so input maps them over the logical size alone.
void EventPump::FollowScreenSize() {
    const Window& window = Window::Instance();
    if (!window.isOpen()) return;
    const Vec2 logical{static_cast<float>(window.width()), static_cast<float>(window.height())};
    auto* input = input::InputSystem::Instance().get();
    if (input->screenMapping().logicalSize == logical) return;
    input::ScreenMapping mapping;
    mapping.logicalSize = mapping.windowSize = mapping.viewportSize = logical;
    input->SetScreenMapping(mapping);
}

void EventPump::Deliver(const SDL_Event& event, double clockNow) {
    // The SDL stamp counts wall milliseconds, which only a real-clock run shares; a zero stamp is
    // an event made by hand.
    double time = -1;
    if (!Engine::Instance().headless() && event.common.timestamp != 0)
        time = input::SdlEventTime(event.common.timestamp, SDL_GetTicks64(), clockNow, previousClock_);
    if (event.type == SDL_DROPFILE || event.type == SDL_DROPTEXT) {
        // SDL hands the path (or the dropped text) over to the receiver; the frame's copy of the
        // event must not point at it once freed. Only a file is announced: a dropped text or link
        // names nothing on this machine.
        SDL_Event copy = event;
        const std::string path = event.drop.file ? event.drop.file : "";
        SDL_free(event.drop.file);
        copy.drop.file = nullptr;
        frame_.push_back(copy);
        onEvent.Emit(copy);
        if (event.type == SDL_DROPFILE && !path.empty()) onFileDropped.Emit(path);
        return;
    }
    frame_.push_back(event);
    input::InputSystem::Feed(event, time);
    onEvent.Emit(event);
    if (event.type == SDL_QUIT) {
        onQuit.Emit();
        Engine::Instance().RequestStop();
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        onWindowResized.Emit(event.window.data1, event.window.data2);
    } else if (event.type == SDL_WINDOWEVENT) {
        // A minimised window is the desktop's background; only the changes are raised.
        const Uint8 kind = event.window.event;
        const bool away = kind == SDL_WINDOWEVENT_MINIMIZED || kind == SDL_WINDOWEVENT_HIDDEN;
        const bool back = kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_SHOWN;
        if ((away && !backgrounded_) || (back && backgrounded_)) {
            backgrounded_ = away;
            Engine::Instance().SetApplicationPaused(away);
        }
    }
}

void EventPump::OnShutdown() {
    onEvent.Clear();
    onQuit.Clear();
    onWindowResized.Clear();
    onFileDropped.Clear();
    frame_.clear();
    for (SDL_Event& e : injected_)
        if (e.type == SDL_DROPFILE || e.type == SDL_DROPTEXT) SDL_free(e.drop.file);
    injected_.clear();
    if (gInstance == this) gInstance = nullptr;
}

} // namespace engine::gfx
