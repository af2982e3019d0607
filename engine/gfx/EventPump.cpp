#include "engine/gfx/EventPump.h"

#include <SDL.h>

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

void EventPump::OnPumps() {
    frame_.clear();
    std::vector<SDL_Event> injected;
    injected.swap(injected_);
    for (const auto& e : injected) Deliver(e);
    // Without a video subsystem (headless) there is no queue to read.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Deliver(e);
}

void EventPump::Deliver(const SDL_Event& event) {
    frame_.push_back(event);
    onEvent.Emit(event);
    if (event.type == SDL_QUIT) {
        onQuit.Emit();
        Engine::Instance().RequestStop();
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        onWindowResized.Emit(event.window.data1, event.window.data2);
    }
}

void EventPump::OnShutdown() {
    onEvent.Clear();
    onQuit.Clear();
    onWindowResized.Clear();
    frame_.clear();
    injected_.clear();
    if (gInstance == this) gInstance = nullptr;
}

} // namespace engine::gfx
