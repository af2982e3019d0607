#pragma once
// The in-game game-over screen: shown when the health runs out, before the revive offer. It posts
// the story score to the leaderboard (decided from the game that just ended), switches the
// stage's lyric labels off, and its Next (or Space) leads to the revive offer, or to the lost
// result when no revive is left. With nobody at the keys it goes on by itself after a short count.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <vector>

namespace game {

class TimeCountDown;

/// The game-over screen.
class GameOverController : public engine::Component {
public:
    ENGINE_COMPONENT(GameOverController)

    /// The built-in look, hidden when the stage brings its own game-over animation.
    std::vector<engine::Ref<engine::GameObject>> listGameOverObject;
    /// The Next button.
    engine::Ref<engine::ui::Button> btnNext;
    /// Counts down to going on by itself (optional).
    engine::Ref<TimeCountDown> countDown;
    /// Seconds before it goes on by itself.
    int autoNextSeconds = 3;

    /// Hides the screen and opens the revive offer (or ends the game when none is left).
    void OnClickNextBtn();

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    bool shown_ = false;
};

} // namespace game
