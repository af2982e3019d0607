#pragma once
// Input's part of the frame loop. The window module feeds it every SDL event (Feed); scripted
// input adds events for tests and headless runs; at the input point of each frame the queued
// events become the frame's snapshot (InputState), which Input reads.
//
// From SDL: finger events (fractions of the window) and the mouse (window pixels) are mapped to
// the logical screen (ScreenMapping). The left mouse button is also a touch, so desktop play goes
// through the touch code; the first finger down, mouse or not, is finger 0. Key repeats are
// ignored; the phone's back button counts as Escape. Losing the window focus cancels every touch
// and releases every key.

#include "engine/core/Engine.h"
#include "engine/input/InputState.h"
#include "engine/input/ScreenMapping.h"

#include <SDL.h>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine::input {

class ScriptedInput;

/// The input module.
class InputSystem final : public EngineSystem {
public:
    /// The system of this run, added to the engine on first use.
    static std::shared_ptr<InputSystem> Instance();
    /// The system of this run if there is one, else null (readers need not create it).
    static InputSystem* Current();
    /// Takes one SDL event (the window's event pump calls this for every event it reads). `time`
    /// is when it happened on the run's clock (SdlEventTime); negative when unknown, and the
    /// frame's time stands in.
    static void Feed(const SDL_Event& event, double time = -1);

    /// Queues a raw event (screen pixels) for the next snapshot.
    void Push(const InputEvent& event) { state_.Push(event); }
    /// The snapshot of this frame, and the lane settings.
    InputState& state() { return state_; }
    const InputState& state() const { return state_; }

    /// Sets how window pixels map to the screen; an invalid mapping is refused with a warning.
    void SetScreenMapping(const ScreenMapping& mapping);
    const ScreenMapping& screenMapping() const { return mapping_; }

    /// Plays a script from the next frame on (it replaces nothing: several may play at once).
    void Play(std::shared_ptr<ScriptedInput> script);
    /// Stops every script.
    void StopScripts() { scripts_.clear(); }

    void OnInput() override;
    void OnShutdown() override;
    /// Runs before the other systems of the input phase, which read the snapshot.
    int Order() const override { return -100; }

private:
    void FeedEvent(const SDL_Event& event, double time);
    int AllocateFinger();
    void ReleaseFinger(int finger);

    InputState state_;
    ScreenMapping mapping_;
    std::map<std::pair<std::int64_t, std::int64_t>, int> sdlFingers_; // (touch device, finger) -> id
    std::optional<int> mouseFinger_;
    std::vector<int> usedFingers_;
    std::vector<std::shared_ptr<ScriptedInput>> scripts_;
};

} // namespace engine::input
