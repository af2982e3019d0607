#pragma once
// The result screen: shows how the last game went from the result hand-over (the outcome in its
// colour, the score with grouped digits, accuracy and the judgement counts), announces the
// finished game on the activity bus, and leads back home.

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/gameplay/SceneController.h"

#include <string>

namespace game {

class DataTransaction;

/// Controller of the result scene.
class GameResultSceneController : public SceneController {
public:
    ENGINE_COMPONENT(GameResultSceneController)

    /// "WIN" (green) or "LOSE" (red).
    engine::Ref<engine::ui::Text> txtResult;
    /// The game's score.
    engine::Ref<engine::ui::Text> txtScore;
    /// The game's accuracy.
    engine::Ref<engine::ui::Text> txtAccuracy;
    /// The judgement counts.
    engine::Ref<engine::ui::Text> txtPerfect, txtGood, txtCool, txtBad, txtMiss;
    /// Back to the home scene.
    engine::Ref<engine::ui::Button> btnHome;

    /// The outcome's word: "WIN" for a win, "LOSE" otherwise.
    static std::string ResultText(const DataTransaction& result);
    /// The outcome's colour: green for a win, red otherwise.
    static engine::Color ResultColor(const DataTransaction& result);
    /// Writes the hand-over's figures into the texts and pushes the finished game to the activity
    /// bus: a won game as a finished song, any other as a match result.
    void ShowResult();
    /// Leaves for the mode's home scene (the mode table's), or Home while no scene of that name is
    /// registered.
    void OnHomeClick();

    /// Binds the home button, then shows the result.
    void Start() override;
};

} // namespace game
