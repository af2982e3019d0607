/*
 * Drives one Character from the keyboard. Start finds it and joins it to the beat; Update then
 * reads the mode keys and turns lane and special keys into calls on it. Without a character the
 * mode keys still work and the rest is skipped.
 */
#include "game/tools/TestCharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/input/Input.h"
#include "game/presentation/Character.h"
#include "game/songs/BPMTick.h"

#include <array>

namespace game {
namespace {
using engine::input::Input;
using engine::input::KeyCode;

// The position in the array is the lane number passed to the character: left 0, down 1, up 2,
// right 3.
constexpr std::array<KeyCode, 4> LANE_KEYS = {KeyCode::LeftArrow, KeyCode::DownArrow, KeyCode::UpArrow,
                                              KeyCode::RightArrow};
} // namespace

void TestCharacterController::Start() {
    character = engine::FindObjectOfType<Character>();
    if (!character) {
        ENGINE_LOG_WARN("character harness: the scene has no character");
        return;
    }
    // The ticker is optional: without a BPMTick on this object the character still answers the
    // keys.
    if (auto* ticker = gameObject()->GetComponent<BPMTick>()) ticker->Add(character->gameObject());
}

void TestCharacterController::Update() {
    // Both flags false means hold mode, which is also the starting mode; the two are never true
    // together. Reading these keys first lets a new mode apply to an arrow pressed in the same
    // frame.
    if (Input::GetKeyDown(KeyCode::Alpha0)) singMode = missMode = false;
    if (Input::GetKeyDown(KeyCode::Alpha1)) {
        singMode = true;
        missMode = false;
    }
    if (Input::GetKeyDown(KeyCode::Alpha2)) {
        singMode = false;
        missMode = true;
    }
    Character* c = character.Get();
    if (!c) return;
    for (int lane = 0; lane < 4; ++lane) {
        const KeyCode key = LANE_KEYS[static_cast<std::size_t>(lane)];
        if (Input::GetKeyDown(key)) {
            if (singMode)
                c->Sing(lane);
            else if (missMode)
                c->MissNote(lane);
            else
                c->SingLongStart(lane);
        }
        if (Input::GetKeyUp(key) && !singMode && !missMode) c->SingLongEnd(lane);
    }
    for (std::size_t i = 0; i < specialKeys.size(); ++i) {
        if (!Input::GetKeyDown(specialKeys[i])) continue;
        // Keys without an animation of their own do nothing.
        if (i < specialAnims.size()) c->PlayAnimationByName(specialAnims[i]);
    }
}

} // namespace game
