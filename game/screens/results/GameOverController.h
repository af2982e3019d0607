#pragma once
// The in-game game-over screen: shown when the health runs out, before the revive offer. It posts
// the story score to the leaderboard (decided from the game that just ended) and switches the
// stage's lyric labels off. A stage with its own game-over animation replaces the built-in look;
// otherwise the player's character slides to the middle and the Next button grows in after it.
// The screen waits for the player: Next (or Space) leads to the revive offer, or to the lost
// result when no revive is left.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

#include <vector>

namespace game {

/// The game-over screen.
class GameOverController : public engine::Component {
public:
    ENGINE_COMPONENT(GameOverController)

    /// Seconds between "Confirm" on a stage's own animation and the revive offer.
    static constexpr float CONFIRM_SECONDS = 1.0f;
    /// Seconds the character takes to slide to the middle, and the Next button to grow after it.
    static constexpr float SLIDE_SECONDS = 1.0f, NEXT_GROW_SECONDS = 0.5f;
    /// The Next button's size once it has grown in.
    static constexpr float NEXT_SCALE = 0.6f;

    /// The built-in look, hidden when the stage brings its own game-over animation.
    std::vector<engine::Ref<engine::GameObject>> listGameOverObject;
    /// Receives "Confirm"; the HUD puts the stage's own game-over animator here.
    engine::Ref<engine::anim::Animator> animator;
    /// The character picture that slides in (a world sprite; may be none).
    engine::Ref<engine::gfx::SpriteRenderer> charSprite;
    /// The Next button.
    engine::Ref<engine::ui::Button> btnNext;
    /// Where the slide starts: the player's character, written by the HUD before it shows the screen.
    engine::Vec3 charPosStart{};

    /// Raised on the first frame the screen is up, once its pieces have started (the scene shows
    /// what the screen counts from it).
    engine::ui::UiEvent<> onShown;

    /// True when the running stage brings its own game-over animation.
    static bool HasCustomAnimation();
    /// Leaves the screen for the revive offer (or ends the game when none is left); with a stage
    /// animation, after its "Confirm" has played for a second.
    void OnClickNextBtn();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SlideCharacterIn();
    void Leave();
    engine::Routine ConfirmThenLeave();
    bool shown_ = false;
    bool announce_ = false;
};

} // namespace game
