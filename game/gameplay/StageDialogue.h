#pragma once
// A dialogue that a stage's start or end animations may carry: the game controller opens it with
// the song's dialogue file and waits until it closes. The dialogue box itself lives with the
// screens (it implements this).

#include "engine/core/Component.h"

#include <functional>
#include <string>

namespace game {

/// A dialogue box the game controller can open.
class StageDialogue : public engine::Component {
public:
    /// The file the game controller opens; empty: "maps/" + the song id + "Dialogue".
    std::string dialoguePath;

    /// Reads the dialogue at `path` (a packaged text) and shows it; `onEnd` runs once when it closes,
    /// at once when the file is missing or empty.
    virtual void Load(const std::string& path, std::function<void()> onEnd) = 0;
    /// The dialogue has closed (or was never opened).
    virtual bool IsEnded() const = 0;
};

} // namespace game
