#pragma once
// A developer harness for a stage character: in its test scene the keyboard makes the first
// character of the scene sing, hold or miss per lane (the arrows), and play named animations.
// Digit 0 picks hold mode (a press starts a hold, the release ends it), 1 sing mode, 2 miss mode.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

#include <string>
#include <vector>

namespace game {

class Character;

/// The character-test harness.
class TestCharacterController : public engine::Component {
public:
    ENGINE_COMPONENT(TestCharacterController)

    /// The character it drives (the scene's first, found at start).
    engine::Ref<Character> character;
    bool singMode = false;
    bool missMode = false;
    /// Keys that play the animation of the same index in specialAnims.
    std::vector<engine::input::KeyCode> specialKeys{engine::input::KeyCode::Space};
    std::vector<std::string> specialAnims{"jump"};

    /// Takes the scene's first character and puts it on the beat of this object's ticker.
    void Start() override;
    /// Mode keys, then the arrows' presses and releases, then the special keys.
    void Update() override;
};

} // namespace game
