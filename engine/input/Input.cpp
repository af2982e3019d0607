/*
 * Gives game code static access to the input state owned by the InputSystem. Reads go through
 * Snapshot and, when there is no current system, answer as if nothing were pressed. The lane
 * setters go to InputSystem::Instance() instead, so they do not depend on that check.
 */
#include "engine/input/Input.h"

#include "engine/debug/Log.h"
#include "engine/input/InputSystem.h"

namespace engine::input {

namespace {
const InputState* Snapshot() {
    // Looked up on each call rather than kept, so readers follow whichever system is current.
    InputSystem* system = InputSystem::Current();
    return system ? &system->state() : nullptr;
}
} // namespace

int Input::touchCount() {
    return static_cast<int>(touches().size());
}

Touch Input::GetTouch(int index) {
    const auto& all = touches();
    // The sign is tested first, because the cast below would turn a negative index into a huge
    // one.
    if (index < 0 || index >= static_cast<int>(all.size())) {
        ENGINE_LOG_WARN("Input::GetTouch({}) with {} touches", index, all.size());
        return {};
    }
    return all[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<Touch> none;
    const InputState* s = Snapshot();
    return s ? s->touches() : none;
}

bool Input::GetMouseButton(int button) {
    const InputState* s = Snapshot();
    return s && s->GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    const InputState* s = Snapshot();
    return s && s->GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    const InputState* s = Snapshot();
    return s && s->GetMouseButtonUp(button);
}
Vec2 Input::mousePosition() {
    const InputState* s = Snapshot();
    return s ? s->mousePosition() : Vec2{};
}

bool Input::GetKey(KeyCode key) {
    const InputState* s = Snapshot();
    return s && s->GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    const InputState* s = Snapshot();
    return s && s->GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    const InputState* s = Snapshot();
    return s && s->GetKeyUp(key);
}

double Input::GetKeyTime(KeyCode key) {
    const InputState* s = Snapshot();
    // Negative, the same answer as for a key whose event carried no time; zero would look like a
    // real moment.
    return s ? s->GetKeyTime(key) : -1.0;
}

bool Input::GetLane(int lane) {
    const InputState* s = Snapshot();
    return s && s->GetLane(lane);
}
bool Input::GetLaneDown(int lane) {
    const InputState* s = Snapshot();
    return s && s->GetLaneDown(lane);
}
bool Input::GetLaneUp(int lane) {
    const InputState* s = Snapshot();
    return s && s->GetLaneUp(lane);
}

bool Input::SetLaneKey(KeyCode key, int lane) {
    return InputSystem::Instance()->state().laneKeys().Set(key, lane);
}
void Input::ResetLaneKeys() {
    InputSystem::Instance()->state().laneKeys().Reset();
}
void Input::SetLaneTouchPositions(const std::array<Vec2, LANE_COUNT>& positions) {
    InputSystem::Instance()->state().SetLaneTouchPositions(positions);
}
// Lane touches still listed get a cancel queued, so they end in the next BeginFrame and not during
// this call.
void Input::ClearLaneTouchPositions() {
    InputSystem::Instance()->state().ClearLaneTouchPositions();
}

} // namespace engine::input
