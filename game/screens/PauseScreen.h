#pragma once
// The pause screen of the game scene: Escape or P pauses the running song and shows a panel;
// Escape, P or Return (or the Play button) resumes it, the Replay button starts the song over, Q
// (or the Exit button) leaves the game for the menus.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"

#include <cstdint>
#include <functional>

namespace game {

class GameController;

/// Pause panel and keys of the game scene.
class PauseScreen : public engine::Component {
public:
    ENGINE_COMPONENT(PauseScreen)

    /// The panel shown while paused.
    engine::Ref<engine::GameObject> panel;
    /// Resumes the song.
    engine::Ref<engine::ui::Button> btnResume;
    /// Leaves the game.
    engine::Ref<engine::ui::Button> btnQuit;
    /// Starts the song over.
    engine::Ref<engine::ui::Button> btnReplay;
    /// A screen opened from the panel (the settings); while it is up, the keys are its own.
    engine::Ref<engine::GameObject> subScreen;

    /// Pauses the running game and shows the panel; nothing when the game cannot pause.
    void Pause();
    /// Hides the panel and resumes the game.
    void Resume();
    /// Hides the panel and leaves the game.
    void Quit();
    /// Hides the panel and leaves the game by `leave` (a scene's own way out, as a challenge's
    /// mode select).
    void QuitBy(const std::function<void(GameController&)>& leave);
    /// Hides the panel and starts the run over: the song from its start, without the revives, the
    /// scores or the boosts of the run left behind (a story week from its first song).
    void Replay();
    /// True while the panel is up.
    bool IsShown() const;

    /// Wires the buttons and hides the panel.
    void Start() override;
    /// The pause keys.
    void Update() override;

private:
    GameController* Controller() const;
    engine::Routine ReplayCor();

    bool replaying_ = false;
    std::int64_t subScreenFrame_ = -2;
};

} // namespace game
