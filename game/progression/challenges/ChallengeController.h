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
    engine::Ref<engine::GameObject> completedMark;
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
    engine::Ref<engine::GameObject> noteDownButton, noteUpButton, tilesHopButton, shootingGameButton;

    /// Fills the panel and shows it.
    void Show(std::shared_ptr<BaseChallenge> challenge, std::shared_ptr<ChallengeAchievement> achievement);
    void Hide() { gameObject()->SetActive(false); }
    void SelectNoteDownMode();
    void SelectNoteUpMode();
    void SelectTilesHopMode();
    void SelectShootingGameMode();
    /// Starts the challenge; a goal got over by an ad needs a rewarded ad first (not offered here
    /// yet: it plays at once).
    void OnPlayButtonClicked();

private:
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
    /// The packaged road map.
    std::string roadMapResourcePath = std::string(ChallengeRoadMap::DEFAULT_RESOURCE_PATH);

    void Start() override;
    /// Builds the map.
    void Show();
    /// Back to the home scene.
    void OnBack();

    /// Vertical distance between a node and the one after it, and between fork branches.
    static constexpr float NODE_STEP = 190.0f;
    static constexpr float BRANCH_STEP = 200.0f;

private:
    std::shared_ptr<ChallengeRoadMap> map_;
};

} // namespace game
