#pragma once
// Put on a character of a dialogue scene: the position name of that character's dialogue box,
// which the box's placement takes over the character's place on screen.

#include "engine/core/Component.h"

#include <string>

namespace game {

/// Where a character's dialogue box goes.
class CharacterDialog : public engine::Component {
public:
    ENGINE_COMPONENT(CharacterDialog)

    static constexpr const char* LEFT = "left";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* CENTER = "center";

    /// "left", "right" or "center"; anything else leaves it to where the character stands.
    std::string dialogue_pos;
};

} // namespace game
