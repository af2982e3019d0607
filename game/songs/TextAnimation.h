#pragma once
// A stage's lyric or caption display: a text label on the stage that a song's lyric events show.
// Stages carry it switched off; Play shows it with a text.

#include "engine/core/Component.h"

#include <string>

namespace game {

/// The lyric text display of a stage.
class TextAnimation : public engine::Component {
public:
    ENGINE_COMPONENT(TextAnimation)

    /// Shows the display with `text` (written to the label on the same object, when there is one).
    virtual void Play(const std::string& text);
};

} // namespace game
