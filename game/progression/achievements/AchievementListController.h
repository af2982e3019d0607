#pragma once
// The achievement list: every visible achievement with its progress and rewards, collected ones
// first; a row of an unfinished achievement leads to where it can be played.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/achievements/AchievementCollection.h"

#include <string>

namespace game {

/// One row of the list.
class AchievementItemController : public engine::Component {
public:
    ENGINE_COMPONENT(AchievementItemController)

    engine::Ref<engine::ui::Text> txtTitle, txtContent, txtProgressDetail, txtReward;
    engine::Ref<engine::ui::Image> icon, secondaryIcon;
    /// A filled image: Current / Target of the progress.
    engine::Ref<engine::ui::Image> progress;
    engine::Ref<engine::GameObject> locked, blur, progressContainer;

    /// Fills the row from the achievement and shows it.
    void Show(const AchievementPtr& achievement);
    /// The reward line: "Reward:" and one line per reward; empty with rewards switched off or none.
    static std::string RewardText(const IAchievement& achievement);
    /// Leads to where the unfinished achievement can be played (the row's button).
    void OnClick();
    /// The achievement shown.
    const AchievementPtr& Achievement() const { return achievement_; }

private:
    AchievementPtr achievement_;
};

/// The list.
class AchievementListController : public engine::Component {
public:
    ENGINE_COMPONENT(AchievementListController)

    /// Row template (kept inactive in the scene).
    engine::Ref<AchievementItemController> achievementItemPrefab;
    /// Parent of the rows.
    engine::Ref<engine::GameObject> achievementContainer;
    /// Packaged-resource path of the collection.
    std::string collectionResourcePath = std::string(AchievementCollection::DEFAULT_RESOURCE_PATH);

    /// Rebuilds the rows from the collection: collected first, each group in collection order.
    void Show();
    /// Rebuilds the rows from this collection.
    void ShowCollection(std::shared_ptr<AchievementCollection> collection);
    /// Makes a row for the achievement under the container.
    AchievementItemController* BindToUI(const AchievementPtr& achievement);

private:
    std::shared_ptr<AchievementCollection> collection_;
};

/// The achievements button of the menus: opens the list.
class AchievementCenterController : public engine::Component {
public:
    ENGINE_COMPONENT(AchievementCenterController)

    engine::Ref<AchievementListController> achievementListController;

    /// Activates the list and fills it.
    void ShowAchievementList();
};

} // namespace game
