#pragma once
// The text mini game: a word puzzle over the game scene. A text is drawn from a weighted pool and
// shown as empty slots, its letters shuffled on tiles below; the player taps the tiles in the
// text's order before a countdown ends. A right tile reveals its slot, a wrong one ends the puzzle.
// A stage carries it and its clips start it (the "ShowTextGameController" event):
//
//   {"name": "TextGame", "components": [{"type": "TextGameController",
//       "dataConfig": [{"time": 10, "percent": 1, "listText": ["KITE", "WIND"]}],
//       "missingAlphaBet": "sprites/letters/letters.xml",
//       "onCompleteText": ["Director/Won"], "onWrongText": ["Director/Lost"]}]}
//
// The slots show the letter's frames of the `missingAlphaBet` atlas (frames whose name begins
// with the letter; "?" uses those beginning with "1QUESTION"). The five outcome lists name stage
// objects (paths from the stage's root) whose trigger actions fire, as the stage's other rules do.
//
// Each puzzle has exactly one ending: all letters found (onTrueText for each, then onClose and
// onCompleteText), a wrong tile (onWrongText, then onClose) or the countdown's end (onOutOfTime,
// then onClose); closing stops the countdown, and taps while no puzzle runs are not answered. The
// countdown counts real seconds, but not those of a pause.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/gfx/Sprite.h"
#include "engine/res/Fields.h"
#include "engine/ui/Button.h"
#include "game/modes/textgame/TextGameTextList.h"
#include "game/presentation/ImageAnimate.h"
#include "game/screens/results/TimeCountDown.h"

#include <string>
#include <vector>

namespace game {

/// The word puzzle of a stage.
class TextGameController : public engine::Component {
public:
    ENGINE_COMPONENT(TextGameController)

    /// The controller of the stage playing now; empty when it has none.
    static inline engine::Ref<TextGameController> Instance;

    /// The pool of texts.
    std::vector<TextGameTextList> dataConfig;
    /// The countdown display.
    engine::Ref<TimeCountDown> timeCountDown;
    /// Data: the atlas of letter frames.
    std::string missingAlphaBetPath;
    /// The letter frames (read from the atlas when the puzzle wakes up).
    std::vector<engine::gfx::Sprite> missingAlphaBet;
    /// The letter slots in text order; each one's first child is the placeholder shown until the
    /// letter is found.
    std::vector<engine::Ref<ImageAnimate>> missingTextList;
    /// The letter tiles; each shows one letter on its first text child.
    std::vector<engine::Ref<engine::ui::Button>> textList;
    /// Data: how many slots and tiles the built panel has.
    int slotCount = 8, tileCount = 8;
    /// The panel the puzzle shows and hides.
    engine::Ref<engine::GameObject> panel;

    /// The outcomes.
    engine::Signal<> onCompleteText, onOutOfTime, onWrongText, onTrueText, onClose;
    /// Data: stage paths whose trigger actions each outcome fires.
    std::vector<std::string> onCompleteTriggers, onOutOfTimeTriggers, onWrongTriggers, onTrueTriggers,
        onCloseTriggers;

    /// Starts a puzzle of at most `maxTime` seconds' level.
    void Play(int maxTime);
    /// Draws the text and its time limit from the entries whose time is at most `maxTime`.
    void RandomText(float maxTime);
    /// A tile was tapped.
    void OnTapLetter(engine::ui::Button& tile);
    /// Hides the puzzle, stops its countdown and raises onClose.
    void Close();
    /// The countdown ran out: onOutOfTime, then Close.
    void OnTextGameTimeOut();

    /// The text being asked for (spaces removed, cut to the slots once a puzzle started).
    const std::string& CurrentText() const { return text_; }
    /// Whole seconds the current text allows.
    int TimeLimit() const { return timeLimit_; }
    /// Index of the next letter to find.
    int NextIndex() const { return index_; }
    /// A puzzle is running.
    bool IsRunning() const { return running_; }

    /// Takes the instance slot, reads the letter atlas, builds the panel when none is wired and
    /// binds the outcome lists.
    void Start() override;
    /// Holds the countdown while the game is paused; once the rows of a new puzzle are laid out,
    /// logs where its tiles stand.
    void LateUpdate() override;
    void OnDestroy() override;

    static void describe(engine::res::Fields<TextGameController>& f);
    /// Registers "TextGameController" for stage templates.
    static void RegisterComponentType();

private:
    void BindOutcomes();
    void CentreRows();
    void End(engine::Signal<>& outcome);
    std::string text_ = "TEST";
    int index_ = 0;
    int timeLimit_ = 0;
    bool running_ = false;
    bool tilesToLog_ = false;
    engine::Ref<engine::GameObject> canvas_;
};

/// Builds the puzzle's panel on a canvas of its own (slots, tiles, countdown) and wires it to
/// `controller`; answers the canvas object.
engine::GameObject* BuildTextGamePanel(TextGameController& controller);

} // namespace game
