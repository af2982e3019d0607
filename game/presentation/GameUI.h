#pragma once
// The head-up display of the game scene: the score information line, the count before play, and
// the pieces hidden while the stage's opening and closing animations run. It holds no game state:
// the game controller calls it with what to show.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TextLabel.h"
#include "engine/routine/Routine.h"
#include "game/presentation/GameScoreInfo.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

/// In-game HUD.
class GameUI : public engine::Component {
public:
    ENGINE_COMPONENT(GameUI)

    /// The score information line; may be none.
    engine::Ref<engine::TextLabel> textInfo;
    /// HUD pieces hidden during the stage's animations (health bar, time bar, info line, ...).
    std::vector<engine::Ref<engine::GameObject>> listStartGame;
    /// The skip-animation control; may be none.
    engine::Ref<engine::GameObject> gButtonSkip;
    /// Holds the count-before-play images; may be none.
    engine::Ref<engine::GameObject> gStartGameCountDown;
    /// The count images: [0] go, [1] set, [2] ready.
    std::vector<engine::Ref<engine::GameObject>> listCountDown;
    /// The skip-tutorial control, shown only in the story's tutorial; may be none.
    engine::Ref<engine::GameObject> gButtonSkipTutorial;
    /// The game-over panel; may be none.
    engine::Ref<engine::GameObject> gGameOver;
    /// The in-scene result panel and the week-clear panel; may be none.
    engine::Ref<engine::GameObject> gGameResult, gWeekClear;
    /// The pause button, hidden in a new player's first song; may be none.
    engine::Ref<engine::GameObject> buttonPause;
    /// The two revive offers (plain and by rewarded interstitial), hidden by the game-over screen.
    engine::Ref<engine::GameObject> gReplayScreen, gReplayAutoScreen;
    /// Hands the game-over screen the stage's own animator (or none) and the player character's
    /// position before the panel shows; set by the scene, which knows the screen.
    std::function<void(engine::anim::Animator* custom, engine::Vec3 playerPosition)> onPrepareGameOver;
    /// The receptor rows, hidden while the animations run (set by the game controller).
    engine::Ref<engine::GameObject> tTapArea, tTapArea2;
    /// The shooting mode's gun, hidden with the receptor rows and on the game-over screen; none
    /// in the other modes.
    engine::Ref<engine::GameObject> gun;

    /// Seconds of a beat of the count when the song's tempo is unusable.
    static constexpr double DEFAULT_BEAT_SECONDS = 0.6;

    /// The information line's text for these figures, written into `out` (its storage reused).
    static void FormatScoreInfo(const GameScoreInfo& info, std::string& out);
    /// The information line's text for these figures.
    static std::string FormatScoreInfo(const GameScoreInfo& info);
    /// Rewrites the information line; nothing without one.
    virtual void UpdateScoreInfo(const GameScoreInfo& info);
    /// Starts the four-beat count before play at the song's tempo, restarting a running one.
    void StartGameCount(float bpm);
    /// True while the count runs.
    bool IsCounting() const;
    /// A stage animation begins: shows the skip control, hides the start-game pieces and the rows.
    void StartAnimation();
    /// Play may begin: hides the skip control, shows the start-game pieces and the rows again.
    void EndAnimation();
    /// Shows the game-over panel and hides the start-game pieces but the information line; a
    /// stage's own game-over animation (`custom`, may be none) is shown with it. False, with
    /// nothing shown, when the scene has no panel: the caller then offers the revive itself.
    bool ShowGameOverScreen(engine::anim::Animator* custom, engine::Vec3 playerPosition);
    /// Shows the week-clear panel over the result panel, with an interstitial on the secondary
    /// placement. False, with nothing shown, when the scene has no such panel.
    bool ShowWeekClearScreen();
    /// Hides the skip-animation control.
    void HideSkipButton();
    /// The first frame's controls: the skip-tutorial control only in the story's tutorial, no pause
    /// button in a new player's first song.
    void Start() override;

private:
    engine::Routine CountDownCor(float bpm);
    void ShowCountImage(int index);
    void FadeCountImage(int index, float seconds);
    std::string infoBuffer_;
    engine::RoutineHandle countDownRoutine_;
    bool counting_ = false;
};

} // namespace game
