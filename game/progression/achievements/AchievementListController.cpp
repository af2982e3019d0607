/*
 * Draws the achievement list and sends the player from an unfinished row to a place where it can
 * be worked on. The menu button activates the list, which loads its collection, clears the old
 * rows and creates one row per visible achievement from the prefab. Each row keeps its
 * achievement, and OnClick later reads that achievement's conditions to choose a song, week and
 * mode. The choice reaches the next scene through the stored sub-screen name and, for story mode,
 * the level controller's current week.
 */
#include "game/progression/achievements/AchievementListController.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/text/TextUtil.h"
#include "game/progression/achievements/AchievementNotificationController.h"
#include "game/progression/achievements/CountableFilters.h"
#include "game/progression/achievements/PlayConditionFilters.h"
#include "game/progression/achievements/SongWeekFilters.h"
#include "game/songs/LevelController.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

std::string AchievementItemController::RewardText(const IAchievement& achievement) {
    if (GameConfig::IS_REWARD_ACHIEVEMENT_ENABLED < 1 || achievement.Rewards().empty()) return {};
    std::string text = "Reward:";
    bool any = false;
    for (const RewardData& reward : achievement.Rewards()) {
        // Background and song rewards depend on the custom content setting: 0 leaves them out, and
        // 3 rewords "Background" in every reward line.
        const bool customKind = reward.rewardType == RewardType::UNLOCK_BACKGROUND ||
                                reward.rewardType == RewardType::UNLOCK_MUSIC_SONG;
        if (customKind && GameConfig::CUSTOM_MAP_OR_SONG_ENABLE == 0) continue;
        std::string line = reward.Description();
        if (GameConfig::CUSTOM_MAP_OR_SONG_ENABLE == 3)
            line = filters::ReplaceAll(line, "Background", "custom music of song");
        text += "\n" + line;
        any = true;
    }
    // When every reward was skipped, the heading is dropped as well.
    return any ? text : std::string();
}

void AchievementItemController::Show(const AchievementPtr& achievement) {
    achievement_ = achievement;
    if (!achievement) return;
    if (auto* t = txtTitle.Get()) t->SetText(achievement->Title());
    if (auto* t = txtContent.Get()) t->SetText(achievement->Content());
    const bool collected = achievement->Collected();
    if (auto* o = locked.Get()) o->SetActive(!collected);
    if (auto* o = blur.Get()) o->SetActive(!collected);
    ShowPicture(icon.Get(), achievement->Icon());
    const AchievementProgress p = achievement->Progress();
    // Requiring a positive target also keeps the division below away from zero.
    const bool showProgress = !collected && p.Target > 0;
    if (auto* o = progressContainer.Get()) o->SetActive(showProgress);
    if (showProgress) {
        // The bar is clamped but the text is not: 12 of 10 fills the bar to 1.0 and reads "12 /
        // 10".
        if (auto* bar = progress.Get())
            bar->fillAmount =
                std::clamp(static_cast<float>(p.Current) / static_cast<float>(p.Target), 0.0f, 1.0f);
        if (auto* t = txtProgressDetail.Get()) t->SetText(fmt::format("{0} / {1}", p.Current, p.Target));
    }
    if (auto* image = secondaryIcon.Get()) {
        const bool avatar = achievement->UseAvatarAchievementFilter();
        image->gameObject()->SetActive(avatar);
        if (avatar) ShowSecondaryPicture(image, achievement->SecondaryIcon());
    }
    if (auto* t = txtReward.Get()) t->SetText(RewardText(*achievement));
    gameObject()->SetActive(true);
}

void AchievementItemController::OnClick() {
    auto* base = dynamic_cast<BaseAchievement*>(achievement_.get());
    if (!base || base->Collected()) return;
    // Works on a copy with the conditions counted by countable ones appended, so a song named
    // inside a counter is found too. The loop walks the original list because inserting into the
    // list being walked would invalidate its iterators. Only one level of nesting is opened, and
    // outer conditions come before nested ones.
    std::vector<FilterPtr> all = base->Filters();
    for (const FilterPtr& f : base->Filters())
        if (auto* countable = dynamic_cast<BaseCountableFilter*>(f.get()))
            all.insert(all.end(), countable->targets.begin(), countable->targets.end());
    std::optional<Song> song;
    int week = 0;
    bool weekFound = false;
    GameMode mode = GameMode::FreePlay;
    bool songFound = false;
    bool storyFound = false;
    bool modeFound = false;
    for (const FilterPtr& f : all) {
        // The first condition of each kind decides; the found flags make later ones of the same
        // kind ignored.
        if (auto* s = dynamic_cast<SongFilter*>(f.get()); s && !songFound) {
            song = s->TargetSong();
            songFound = true;
        } else if (auto* w = dynamic_cast<WeekFilter*>(f.get()); w && !weekFound) {
            week = w->Week();
            weekFound = true;
        } else if (auto* sw = dynamic_cast<StoryModeWeekFilter*>(f.get()); sw && !storyFound) {
            // A story condition's week replaces one found earlier, and a first plain week
            // condition coming later replaces it in turn. With week 2 followed by story week 5,
            // the result is 5.
            if (sw->weekFilter) week = sw->weekFilter->Week();
            storyFound = true;
            // An explicit game mode condition outranks the story condition in either order: found
            // earlier it blocks this line, found later it overwrites the mode.
            if (!modeFound) mode = GameMode::StoryMode;
        } else if (auto* m = dynamic_cast<GameModeFilter*>(f.get()); m && !modeFound) {
            // A condition on not playing in a mode names no mode to open, so it falls back to free
            // play.
            mode = m->playedInMode ? m->gameMode : GameMode::FreePlay;
            modeFound = true;
        }
    }
    LevelController* level = LevelController::ins();
    std::string scene, subScene;
    if (mode == GameMode::StoryMode) {
        // Must be set before the scene is loaded, as the week map opens on it.
        if (level) level->currentWeek = week;
        scene = SceneNames::SCENE_MODE_SELECT();
        subScene = "StoryMode";
        ENGINE_LOG_INFO("achievement list: story mode, week {}", week);
    } else if (mode == GameMode::FreePlay) {
        scene = SceneNames::SCENE_LEVEL_SELECT();
        // A song named "Abc" gives "search_Abc"; without a song the plain free play screen is
        // opened.
        subScene = song ? "search_" + song->songName : std::string("FreePlay");
        ENGINE_LOG_INFO("achievement list: free play '{}'", subScene);
    } else {
        // Other modes have no destination here, so the click does nothing.
        return;
    }
    // The list has a scene of its own: the mode select opens on the stored sub-screen (the week
    // map on the achievement's week, or free play with its song searched).
    engine::store::PreferenceStore::Default().SetString(scene + "subScene", subScene);
    // The home scene is the fallback when the wanted one is not registered; if neither is, the
    // player stays on the list.
    if (engine::SceneManager::IsRegistered(scene))
        engine::SceneManager::LoadScene(scene);
    else if (engine::SceneManager::IsRegistered(SceneNames::SCENE_HOME))
        engine::SceneManager::LoadScene(SceneNames::SCENE_HOME);
}

void AchievementListController::Show() {
    ShowCollection(AchievementCollection::Load(collectionResourcePath));
}

void AchievementListController::ShowCollection(std::shared_ptr<AchievementCollection> collection) {
    collection_ = std::move(collection);
    auto* container = achievementContainer.Get();
    if (!container || !collection_) return;
    TextUtil::DestroyChildrenWithComponent<AchievementItemController>(container);
    int top = 0;
    for (const AchievementPtr& a : collection_->AllAchievements()) {
        if (!a || !a->Show()) continue;
        AchievementItemController* row = BindToUI(a);
        // Rows are appended, then collected ones move to the next top slot. For A open, B
        // collected, C open, D collected, the order grows as A, BA, BAC, BDAC. Counting only
        // placed rows keeps the indices free of gaps.
        if (row && a->Collected()) row->transform()->SetSiblingIndex(top++);
    }
}

// Returns null when the prefab or container is not set, which the caller checks before moving the
// row.
AchievementItemController* AchievementListController::BindToUI(const AchievementPtr& achievement) {
    auto* prefab = achievementItemPrefab.Get();
    auto* container = achievementContainer.Get();
    if (!prefab || !container) return nullptr;
    auto* row = engine::Instantiate(prefab, container->transform());
    row->Show(achievement);
    TextUtil::AttachWithUnitScale(row->transform(), container->transform());
    return row;
}

void AchievementCenterController::ShowAchievementList() {
    gameObject()->SetActive(true);
    if (auto* list = achievementListController.Get()) list->Show();
    AnalyticsHub::Instance().Navigation().LogMenuClick("Achievement");
}

} // namespace game
