#pragma once
// The name popup the mode-select screen and the leaderboard share: a text box and a save button on
// a centred panel, hidden until asked for.

namespace engine {
class Transform;
}

namespace game {
class PlayerNamePopup;
/// Adds the hidden name popup to the canvas.
PlayerNamePopup* BuildPlayerNamePopup(engine::Transform* canvas);
} // namespace game
