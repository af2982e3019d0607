#pragma once
// What the home screen adds for the start of a session: the enter button,
// the intro (its container, player and skip button), the language picker, the support screen and
// its button, and the version label.

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class HomeController;

/// Builds the enter button and the version label under the home canvas `root`.
void BuildStartButton(engine::GameObject& root, engine::Ref<HomeController> home);
/// Builds the rest under `root`, over the screen's controls; `hiddenByIntro` is hidden while an
/// intro plays.
void BuildStartupPieces(engine::GameObject& root, engine::GameObject* hiddenByIntro);

} // namespace game
