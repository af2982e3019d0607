#pragma once
// The home screen as it stands today: the built-in songs as buttons, a difficulty choice (the
// chosen one lit, the others dimmed, and named in a line), and a song start through the scene
// controller. The full home and mode-select screens replace it.

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/modes/GameDifficulty.h"
#include "game/gameplay/SceneController.h"

#include <array>
#include <string>

namespace game {

/// Controller of the home scene.
class HomeController : public SceneController {
public:
    /// Shows the chosen difficulty.
    engine::Ref<engine::ui::Text> txtDifficulty;
    /// The difficulty buttons, easy to hell (indexed by GameDifficulty).
    std::array<engine::Ref<engine::ui::Button>, 4> btnDifficulty;
    /// The difficulty the song buttons start: the level controller's default until one is chosen.
    GameDifficulty difficulty = GameDifficulty::normal;

    /// Starts the song with this id in free play at the chosen difficulty.
    void PlaySong(const std::string& songId, GameMode mode = GameMode::FreePlay);
    /// Chooses the difficulty of the next song and shows it.
    void SetDifficulty(GameDifficulty value);

    void Start() override;
    void OnDestroy() override;

private:
    void ShowDifficulty(GameDifficulty value);
    bool difficultyChosen_ = false;
    engine::SignalConnection configConnection_ = 0;
};

} // namespace game
