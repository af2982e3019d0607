/*
 * Translates SDL events into the engine's own input events, queues them in state_, and has OnInput
 * turn the queue into the frame's snapshot. Real fingers and the left mouse button draw their ids
 * from one pool, usedFingers_, so two live contacts never share an id. sdlFingers_ and
 * mouseFinger_ remember which id belongs to which contact, and an entry has to go together with
 * its id. Scripts are pumped just before the snapshot is taken, so their events pass through the
 * same queue.
 */
#include "engine/input/InputSystem.h"

#include "engine/debug/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine::input {

namespace {
std::weak_ptr<InputSystem>& Installed() {
    static std::weak_ptr<InputSystem> installed;
    return installed;
}

// The range checks rely on both enums running in the same order there, so an offset carries over:
// SDL_SCANCODE_D is three past A and gives KeyCode::D. A key with no counterpart gives None, which
// FeedEvent drops.
KeyCode FromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
    // SDL puts 0 after 9 while KeyCode has Alpha0 before Alpha1, so 0 cannot join the digit range
    // above.
    case SDL_SCANCODE_0:
        return KeyCode::Alpha0;
    case SDL_SCANCODE_LEFT:
        return KeyCode::LeftArrow;
    case SDL_SCANCODE_DOWN:
        return KeyCode::DownArrow;
    case SDL_SCANCODE_UP:
        return KeyCode::UpArrow;
    case SDL_SCANCODE_RIGHT:
        return KeyCode::RightArrow;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
        return KeyCode::Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return KeyCode::Return;
    case SDL_SCANCODE_SPACE:
        return KeyCode::Space;
    case SDL_SCANCODE_BACKSPACE:
        return KeyCode::Backspace;
    case SDL_SCANCODE_TAB:
        return KeyCode::Tab;
    case SDL_SCANCODE_LSHIFT:
        return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT:
        return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL:
        return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL:
        return KeyCode::RightControl;
    case SDL_SCANCODE_LALT:
        return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT:
        return KeyCode::RightAlt;
    default:
        return KeyCode::None;
    }
}

// SDL numbers middle 2 and right 3, while the engine has right 1 and middle 2, so subtracting one
// would swap them. Other buttons give -1, which FeedEvent skips.
int MouseButtonIndex(std::uint8_t sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}
} // namespace

std::shared_ptr<InputSystem> InputSystem::Instance() {
    // The engine owns its systems and drops them at shutdown; the weak handle tells when a new
    // run needs a new one.
    if (auto system = Installed().lock()) return system;
    // The installed handle is weak, so this local pointer keeps the system alive until the engine
    // holds it.
    auto system = std::make_shared<InputSystem>();
    Installed() = system;
    Engine::Instance().AddSystem(system);
    return system;
}

// The temporary shared_ptr is gone on return, so the raw pointer is good only while the engine
// keeps the system. Ask again rather than storing it.
InputSystem* InputSystem::Current() {
    return Installed().lock().get();
}

void InputSystem::Feed(const SDL_Event& event, double time) {
    Instance()->FeedEvent(event, time);
}

void InputSystem::SetScreenMapping(const ScreenMapping& mapping) {
    // WindowToScreen divides by the viewport size, so a zero must not get in. The previous mapping
    // stays in force.
    if (!mapping.IsValid()) {
        ENGINE_LOG_WARN("input: screen mapping with a zero or negative size refused");
        return;
    }
    mapping_ = mapping;
}

// Gives the lowest free id: with 0 and 2 in use, the next contact gets 1.
int InputSystem::AllocateFinger() {
    int id = 0;
    while (std::find(usedFingers_.begin(), usedFingers_.end(), id) != usedFingers_.end()) ++id;
    usedFingers_.push_back(id);
    return id;
}

void InputSystem::ReleaseFinger(int finger) {
    std::erase(usedFingers_, finger);
}

void InputSystem::FeedEvent(const SDL_Event& e, double time) {
    // Every event made from this one happened when it did.
    auto push = [&](InputEvent event) {
        event.time = time;
        Push(event);
    };
    switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return; // made from the mouse, which is handled itself
        const auto key = std::make_pair(static_cast<std::int64_t>(e.tfinger.touchId),
                                        static_cast<std::int64_t>(e.tfinger.fingerId));
        // With the default mapping, a finger at (0.5, 0.25) is window point (540, 480) and screen
        // point (540, 1440).
        const Vec2 p = mapping_.WindowToScreen(
            {e.tfinger.x * mapping_.windowSize.x, e.tfinger.y * mapping_.windowSize.y});
        auto it = sdlFingers_.find(key);
        if (e.type == SDL_FINGERDOWN) {
            // A repeated down of a known contact becomes a move; a second id would leave the first
            // one held with nothing to lift it.
            if (it != sdlFingers_.end()) return push(InputEvent::TouchMove(it->second, p));
            int id = AllocateFinger();
            sdlFingers_[key] = id;
            return push(InputEvent::TouchDown(id, p));
        }
        // Moves and lifts of an unknown contact are dropped, such as those arriving after a focus
        // loss has emptied the map.
        if (it == sdlFingers_.end()) return;
        if (e.type == SDL_FINGERMOTION) return push(InputEvent::TouchMove(it->second, p));
        push(InputEvent::TouchUp(it->second, p));
        ReleaseFinger(it->second);
        // Erased last, because the two calls above still read the id through the iterator.
        sdlFingers_.erase(it);
        return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) return; // made from a finger, already a touch
        const int button = MouseButtonIndex(e.button.button);
        if (button < 0) return;
        const Vec2 p =
            mapping_.WindowToScreen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        push(InputEvent::Mouse(button, down, p));
        if (button != 0) return;
        // Testing mouseFinger_ keeps downs and ups paired: a release whose press was forgotten on
        // focus loss ends no touch.
        if (down && !mouseFinger_) {
            mouseFinger_ = AllocateFinger();
            push(InputEvent::TouchDown(*mouseFinger_, p));
        } else if (!down && mouseFinger_) {
            push(InputEvent::TouchUp(*mouseFinger_, p));
            ReleaseFinger(*mouseFinger_);
            mouseFinger_.reset();
        }
        return;
    }
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        const Vec2 p =
            mapping_.WindowToScreen({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        push(InputEvent::MouseMove(p));
        // With the left button up the mouse only hovers, so no touch moves.
        if (mouseFinger_) push(InputEvent::TouchMove(*mouseFinger_, p));
        return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (e.key.repeat) return;
        KeyCode key = FromScancode(e.key.keysym.scancode);
        if (key != KeyCode::None) push(InputEvent::Key(key, e.type == SDL_KEYDOWN));
        return;
    }
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            push(InputEvent::CancelAll());
            // The id tables must be emptied along with the touches, or the ids would stay taken.
            // The next contact starts again at 0.
            sdlFingers_.clear();
            mouseFinger_.reset();
            usedFingers_.clear();
        }
        return;
    default:
        return;
    }
}

void InputSystem::Play(std::shared_ptr<ScriptedInput> script) {
    if (!script) return;
    script->BeginPlayback(Time::frameCount(), Time::realtimeSinceStartup());
    scripts_.push_back(std::move(script));
}

void InputSystem::OnInput() {
    const std::int64_t frame = Time::frameCount();
    const double clock = Time::realtimeSinceStartup();
    // Looping over a copy keeps the iteration valid should scripts_ change meanwhile.
    auto scripts = scripts_;
    for (auto& s : scripts) s->Pump(*this, frame, clock);
    std::erase_if(scripts_, [](const auto& s) { return s->finished(); });
    // Has to follow the pumping, or steps due in this frame would show one frame late.
    state_.BeginFrame();
}

void InputSystem::OnShutdown() {
    state_.Reset();
    scripts_.clear();
    sdlFingers_.clear();
    mouseFinger_.reset();
    usedFingers_.clear();
}

} // namespace engine::input
