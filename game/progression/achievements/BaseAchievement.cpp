/*
 * Judges game activities against an achievement's conditions and builds its texts and progress
 * from them. Each kind's CheckAchievementEvent tests the activity's type first, then
 * AllFiltersAccept asks the conditions, and MarkCollected runs only when all of them accepted. The
 * id ties the parts together: it is the key of the stored collected flag, and it is copied into a
 * condition before that condition is asked, since a stored counter is kept under it. Titles and
 * contents are filled on every call by the conditions that know keywords.
 */
#include "game/progression/achievements/BaseAchievement.h"

#include "engine/debug/Log.h"
#include "game/core/activity/ActionEventActivity.h"
#include "game/core/activity/MatchResultActivity.h"
#include "game/core/activity/SongFinishedActivity.h"
#include "game/core/config/GameConfig.h"
#include "game/core/records/Song.h"
#include "game/core/settings/SettingController.h"
#include "game/core/stores/AchievementStore.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/progression/achievements/CountableFilters.h"
#include "game/progression/achievements/SongWeekFilters.h"

#include <exception>

namespace game {

// The picture needs both the usedSongOrWeekSprite flag and an avatar condition. With the flag off,
// an avatar condition alone still ends in the logged, empty result.
std::string BaseAchievement::SecondaryIcon() const {
    if (!UseAvatarAchievementFilter()) {
        ENGINE_LOG_ERROR("Achievement {} doesn't have any avatar achievement filter", id);
        return {};
    }
    return filters::IconOf(filters);
}

// A null entry casts to null and drops out, so the list holds no empty pointers. The entries share
// ownership with `filters`; the conditions are not copied.
std::vector<FilterPtr> BaseAchievement::KeyworkFilters() const {
    std::vector<FilterPtr> list;
    for (const FilterPtr& f : filters)
        if (dynamic_cast<const IKeyworkFilter*>(f.get())) list.push_back(f);
    return list;
}

std::string BaseAchievement::Title() const {
    return filters::ReplaceKeywordsOf(KeyworkFilters(), title);
}

std::string BaseAchievement::Content() const {
    return filters::ReplaceKeywordsOf(KeyworkFilters(), ContentByLanguage());
}

// The language number is an index into `contents`. With two entries, languages 0 and 1 pick a
// translation, while 2 or a negative number falls back to `content`. An entry in range is returned
// even when it is blank.
std::string BaseAchievement::ContentByLanguage() const {
    if (GameConfig::SETTING_LANGUAGE_ENABLE == 0) return content;
    const int language = SettingController::CurrentLanguage();
    if (language >= 0 && static_cast<std::size_t>(language) < contents.size())
        return contents[static_cast<std::size_t>(language)];
    return content;
}

bool BaseAchievement::Collected() const {
    return PlayerDataSections::Instance().GetIdFlagData().IsCollected(id);
}

bool BaseAchievement::UseAvatarAchievementFilter() const {
    return usedSongOrWeekSprite && filters::AnyAvatar(filters);
}

// Two conditions at 2 of 5 and 1 of 3 give 3 of 8. Conditions that answer 0 of 0 leave the sum
// unchanged.
AchievementProgress BaseAchievement::Progress() {
    AchievementProgress sum;
    for (const FilterPtr& f : filters) {
        if (!f) continue;
        // Set before Progress(), because a stored count is looked up under this id.
        f->achievementId = id;
        const AchievementProgress p = f->Progress();
        sum.Target += p.Target;
        sum.Current += p.Current;
    }
    return sum;
}

// An achievement without conditions is accepted, since nothing refuses. A null entry refuses, but
// the loop goes on so that the conditions after it are still asked.
bool BaseAchievement::AllFiltersAccept(const IGameActivity& activity) {
    bool all = true;
    for (const FilterPtr& f : filters) {
        if (!f) {
            all = false;
            continue;
        }
        f->achievementId = id;
        // Each condition gets its own info object, which is destroyed at the end of the turn, so a
        // condition must not keep the pointer.
        const std::unique_ptr<IActivityInfo> info = activity.CreateActivityInfo();
        try {
            if (!f->CheckAchievementEvent(info.get())) all = false;
        } catch (const std::exception& e) {
            ENGINE_LOG_ERROR("achievement {}: condition {} failed: {}", id, f->name, e.what());
            all = false;
        }
    }
    return all;
}

void BaseAchievement::MarkCollected() {
    PlayerDataSections::Instance().GetIdFlagData().MarkCollected(id);
}

// Another kind of activity and a won game without a record give the same empty id; a caller that
// must tell them apart has to test the type itself.
std::string FinishedSongId(const IGameActivity& activity) {
    const auto* finished = dynamic_cast<const SongFinishedActivity*>(&activity);
    return finished && finished->Record ? finished->Record->SongId : std::string();
}

bool GeneralAchievement::CheckAchievementEvent(const IGameActivity* activity) {
    if (!activity) return false;
    const bool finished = dynamic_cast<const SongFinishedActivity*>(activity) != nullptr;
    if (!finished && !dynamic_cast<const ActionEventActivity*>(activity)) return false;
    // Tested before the conditions are asked, so that a tutorial win cannot raise their counters.
    if (finished && FinishedSongId(*activity) == Song::TutorialId) return false;
    if (!AllFiltersAccept(*activity)) return false;
    // Reached on every accepted activity: Collected() is not consulted here, so a repeated
    // acceptance marks and answers true again.
    MarkCollected();
    return true;
}

// The cast of a null activity gives null, so the first test also covers a missing activity. Action
// events are turned away here, unlike in GeneralAchievement.
bool HiddenAchievement::CheckAchievementEvent(const IGameActivity* activity) {
    if (!dynamic_cast<const SongFinishedActivity*>(activity)) return false;
    if (FinishedSongId(*activity) == Song::TutorialId) return false;
    if (!AllFiltersAccept(*activity)) return false;
    MarkCollected();
    return true;
}

// Other activities leave before the conditions are asked and therefore cannot move their counters.
bool LostGameAchievement::CheckAchievementEvent(const IGameActivity* activity) {
    if (!dynamic_cast<const MatchResultActivity*>(activity)) return false;
    if (!AllFiltersAccept(*activity)) return false;
    MarkCollected();
    return true;
}

namespace {
// Builds an unlisted achievement with one condition and no rewards. `contents` stays empty, so the
// content is the given text in every language. The id is the key of the stored flag: changing it
// would make a collected unlock look uncollected.
std::shared_ptr<GeneralAchievement> ModeUnlock(const char* id, const char* title, const char* content,
                                               FilterPtr filter) {
    auto a = std::make_shared<GeneralAchievement>();
    a->id = id;
    a->show = false;
    a->title = title;
    a->content = content;
    a->icon = "sprites/ui/icon_unlock_mode.png";
    a->filters.push_back(std::move(filter));
    return a;
}
} // namespace

// Every call makes a new object, but all of them share one collected state through the id.
std::shared_ptr<GeneralAchievement> GeneralAchievement::TwoRallekModeAchievement() {
    return ModeUnlock("TwoRallekModeAchievement", "Two Rallek mode is unlocked",
                      "You unlock Two Rallek mode! Let's enjoy!",
                      StoryModeWeekFilter::UnlockTwoRallekFilter());
}
std::shared_ptr<GeneralAchievement> GeneralAchievement::ShottingModeAchievement() {
    return ModeUnlock("ShottingModeAchievement", "Shooting mode is unlocked",
                      "You unlock Shooting mode! Let's enjoy!",
                      StoryModeWeekFilter::UnlockShottingModeFilter());
}
std::shared_ptr<GeneralAchievement> GeneralAchievement::TilesHopModeAchievement() {
    return ModeUnlock("TilesHopModeAchievement", "Tiles Hop mode is unlocked",
                      "You unlock Tiles Hop mode! Let's enjoy!",
                      StoryModeWeekFilter::UnlockTilesHopModeFilter());
}
std::shared_ptr<GeneralAchievement> GeneralAchievement::ChallengeAchievement() {
    return ModeUnlock("ChallengeAchievement", "Challenge mode is unlocked",
                      "You unlock Challenge mode! Let's enjoy!",
                      StoryModeWeekFilter::UnlockChallengeModeFilter());
}
// The id says NodeUp while the texts say Note Up; only the id is used as a storage key, so the
// texts can change freely.
std::shared_ptr<GeneralAchievement> GeneralAchievement::NodeUpModeAchievement() {
    return ModeUnlock("NodeUpModeAchievement", "Note Up mode is unlocked",
                      "You unlock Note Up mode! Let's enjoy!", StoryModeWeekFilter::UnlockNoteUpModeFilter());
}

} // namespace game
