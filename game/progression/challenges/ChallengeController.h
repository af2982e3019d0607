#pragma once
// The challenge screen: the road map drawn as nested nodes (ChallengeMapLayout), each node listing
// its goals; choosing a goal opens the detail panel with its conditions, play mode and difficulty,
// and its play button starts the challenge game.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/gameplay/SceneController.h"
#include "game/progression/challenges/ChallengeMapLayout.h"
#include "game/progression/challenges/ChallengeRoadMap.h"

#include <memory>

namespace game {

class ChallengeAchievement;
class ChallengeAchievementDetail;

/// One goal row of a node.
class ChallengeAchievementRow : public engine::Component {
public:
    ENGINE_COMPONENT(ChallengeAchievementRow)
    engine::Ref<engine::ui::Text> txtTitle;
    /// The goal's song's opponent, full when the goal is got over and faint before.
    engine::Ref<engine::ui::Image> icon;
    /// Shown when the goal was got over by play (completedMark), or by a rewarded ad (byPassIcon).
    engine::Ref<engine::GameObject> completedMark, byPassIcon;
    /// Raised by the row's button with its goal.
    engine::Signal<std::shared_ptr<ChallengeAchievement>> OnPlayingChallengeEvent;

    /// Shows the goal of the challenge.
    void Show(std::shared_ptr<ChallengeAchievement> achievement, const std::string& challengeId);
    /// The row's button.
    void OnClick();

private:
    std::shared_ptr<ChallengeAchievement> achievement_;
};

/// One node of the map.
class ChallengeItemController : public engine::Component {
public:
    ENGINE_COMPONENT(ChallengeItemController)
    engine::Ref<engine::ui::Text> txtName;
    /// The lines to the fork's neighbours and to the next node.
    engine::Ref<engine::ui::Image> left, right;
    engine::Ref<engine::GameObject> bottom;
    engine::Ref<engine::GameObject> challengeAchievementContainer;
    engine::Ref<ChallengeAchievementRow> challengeAchievementPrefab;
    engine::Ref<engine::GameObject> lockObject;
    /// Raised when one of the node's goals is chosen.
    engine::Signal<> OnChallengeItemClickedEvent;

    /// Shows the challenge at its place; its goals lead to the detail panel.
    void Show(std::shared_ptr<BaseChallenge> challenge, const ChallengeItemPosition& position,
              engine::Ref<ChallengeAchievementDetail> detail);
    const std::string& Id() const;

private:
    std::shared_ptr<BaseChallenge> challenge_;
};

/// The detail panel of a goal.
class ChallengeAchievementDetail : public engine::Component {
public:
    ENGINE_COMPONENT(ChallengeAchievementDetail)
    engine::Ref<engine::ui::Text> txtDescription, txtTitle, txtDifficulty;
    engine::Ref<engine::GameObject> adsIcon;
    /// The goal's song, by its rival's icon.
    engine::Ref<engine::ui::Image> imgIcon;
    engine::Ref<engine::GameObject> noteDownButton, noteUpButton, tilesHopButton, shootingGameButton;

    /// Fills the panel and shows it.
    void Show(std::shared_ptr<BaseChallenge> challenge, std::shared_ptr<ChallengeAchievement> achievement);
    void Hide() { gameObject()->SetActive(false); }
    void SelectNoteDownMode();
    void SelectNoteUpMode();
    void SelectTilesHopMode();
    void SelectShootingGameMode();
    /// Starts the challenge; a goal got over by an ad is played again after a rewarded ad.
    void OnPlayButtonClicked();

private:
    void SelectMode(GameMode mode);
    /// Asks for the network first when the switch before play says so, then launches.
    void Play();
    void Launch();
    engine::Routine LoadChallengeSceneCor(std::string songId, bool gotOverByAd);
    static void OpenChallengeScene();

    std::shared_ptr<BaseChallenge> challenge_;
    std::shared_ptr<ChallengeAchievement> achievement_;
};

/// The challenge screen.
class ChallengeController : public SceneController {
public:
    ENGINE_COMPONENT(ChallengeController)
    engine::Ref<engine::GameObject> rootContainer;
    engine::Ref<ChallengeItemController> singleChallengePrefab;
    engine::Ref<engine::GameObject> forkChallengePrefab;
    engine::Ref<ChallengeAchievementDetail> challengeAchievementDetail;
    /// The map's scroll view; its content holds rootContainer.
    engine::Ref<engine::ui::ScrollView> scrollContainer;
    /// The packaged road map.
    std::string roadMapResourcePath = std::string(ChallengeRoadMap::DEFAULT_RESOURCE_PATH);

    void Start() override;
    void Update() override;
    /// Shows the screen and builds the map.
    void Show();
    /// Leaves the screen: the mode-select scene below version 1, else the screen only hides.
    void Hide();
    /// Back to mode select, at its list of modes.
    void OnBack();

    /// Vertical distance between a node and the one after it, and between fork branches.
    static constexpr float NODE_STEP = 190.0f;
    static constexpr float BRANCH_STEP = 200.0f;

    /// Room left under the deepest node.
    static constexpr float CONTENT_MARGIN = 260.0f;

private:
    void SaveScrollPosition();
    void FitContent(const std::vector<ChallengeMapEntry>& entries);

    std::shared_ptr<ChallengeRoadMap> map_;
    bool scrollRestored_ = false;
};

} // namespace game
