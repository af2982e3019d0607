#pragma once
// Helpers for input tests: push events into this run's input and describe the frame's touches.

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "support/EngineFixture.h"

#include <string>

namespace inputtest {

/// "0:Began 1:Moved" for the touches of this frame.
inline std::string Phases() {
    std::string out;
    for (const auto& t : engine::input::Input::touches()) {
        if (!out.empty()) out += ' ';
        out += std::to_string(t.fingerId) + ":" + engine::input::TouchPhaseName(t.phase);
    }
    return out;
}

class InputTest : public testsupport::EngineTest {
protected:
    engine::input::InputSystem& system() { return *engine::input::InputSystem::Instance(); }
    void Push(const engine::input::InputEvent& e) { system().Push(e); }
};

} // namespace inputtest
