#pragma once
// The result scene's controller: shows the mode's result panel (which reveals the outcome, the
// coins and the items), announces the finished game on the activity bus, and carries out what the
// player picks next: the next song, a replay (with a boost offer after a lost game), the
// week-clear panel at the end of a story week, or the way back to the mode's menu.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/gameplay/SceneController.h"
#include "game/gameplay/boosts/BoostItem.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class LevelController;

class DataTransaction;

/// Controller of the result scene.
class GameResultSceneController : public SceneController {
public:
    ENGINE_COMPONENT(GameResultSceneController)

    /// The controller of the open result scene.
    static inline engine::Ref<GameResultSceneController> ins;

    /// The mode's result panel.
    engine::Ref<engine::GameObject> gGameResult;
    /// An optional game-over panel.
    engine::Ref<engine::GameObject> gGameOver;
    /// The week-clear panel and its seasonal variant (optional).
    engine::Ref<engine::GameObject> gWeekClear, gWeekClearXmas;
    /// The boost offers shown before a lost game is replayed.
    engine::Ref<engine::GameObject> itemBoostUseAutoPopup, itemGhostTappingBoostUseAutoPopup,
        itemLuckyStarBoostUseAutoPopup;
    /// The held background load of the game scene for a replay or the next song.
    std::shared_ptr<engine::SceneLoadOperation> nextLevelLoad;
    /// The replay was chosen; a second one is refused.
    bool isReplayPress = false;
    /// The scene held in nextLevelLoad.
    std::string nextLevelSceneName;

    /// The outcome's word: "WIN" for a win, "LOSE" otherwise.
    static std::string ResultText(const DataTransaction& result);
    /// The outcome's colour: green for a win, red otherwise.
    static engine::Color ResultColor(const DataTransaction& result);

    /// Activates the result panel.
    void ShowResultScreen();
    /// The week-clear panel (the seasonal one while that event runs and a hero skin is still to
    /// win) in place of the result panel.
    void ShowWeekClearScreen();
    /// Shows the game-over panel.
    void ShowGameOverScreen();
    /// Opens the offer of that boost; other types do nothing.
    void ShowBoostItemAutoUse(BoostType boostType);
    /// The boosts a replay of a lost game may offer, in order: health, ghost tap, lucky star, each
    /// when the level has it and it is not active already.
    static std::vector<BoostType> ReplayBoostOffers(const LevelController* level);

    /// The result panel's Next: the week-clear panel after a story week's last song, else the next song.
    void OnBtnNextClick();
    /// The week-clear panel's continue: credits the week bonus once and goes on.
    void OnBtnClearWeekClick();
    /// Back to the mode's menu.
    void OnBtnHomeClick();
    /// Replays the song (or the story week).
    void OnBtnReplayClick();

    /// Plays the next song of the list, or goes back when there is none.
    virtual void NextLevel();
    /// Replays: the song, or in a story mode the week from its first song.
    void ReplayLevel();
    /// Starts the held background load of the mode's game scene once.
    virtual void StartLoadNextLevel();
    /// Lets the held load activate (after a short wait on the landscape modes). Not the base's
    /// AllowActiveScene, whose rule the base routines keep using.
    void AllowActiveNextLevel();
    /// After the replay's ad: a boost offer after a lost game, else the replay starts.
    void NextLevelCorFinish();
    /// The scene "home" leads to in the current mode.
    static std::string GetReturnScene();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    /// Shows the result and announces the finished game; the mode variants override it.
    virtual void PresentResult();

private:
    engine::Routine GoHomeCor();
    engine::Routine ReplayAdCor();
    engine::Routine ReplayCor();
    engine::Routine ActivateAfter(float seconds);
    bool isLeaving_ = false;
    bool isWeekCleared_ = false;
};

} // namespace game
