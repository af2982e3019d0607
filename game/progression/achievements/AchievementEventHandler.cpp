/*
 * Takes activities from the bus, has the collection judge them, then shows and rewards what was
 * newly collected. Start must run first, since it fills in the default collection and registers
 * the listener; without a collection Handle does nothing. The last judged record is static, so it
 * is shared by the handlers of all scenes.
 */
#include "game/progression/achievements/AchievementEventHandler.h"

#include "engine/debug/Log.h"
#include "game/core/activity/GameActivityCenter.h"
#include "game/core/config/GameConfig.h"
#include "game/progression/rewards/AchievementRewardGrant.h"
#include "game/songs/LevelController.h"

namespace game {
namespace {
// Action events yield null here, so the duplicate check in Handle does not apply to them and each
// one is judged.
std::shared_ptr<const MatchRecorder> RecordOf(const IGameActivity& activity) {
    if (const auto* won = dynamic_cast<const SongFinishedActivity*>(&activity)) return won->Record;
    if (const auto* lost = dynamic_cast<const MatchResultActivity*>(&activity)) return lost->Record;
    return nullptr;
}
} // namespace

void AchievementEventHandler::Start() {
    if (!achievementCollection) achievementCollection = AchievementCollection::Load();
    GameActivityCenter::Instance()->Register(this);
}

void AchievementEventHandler::OnDestroy() {
    // Not through Instance: a bus must not be made while the scene is being torn down.
    GameActivityCenter::ForgetListener(this);
}

void AchievementEventHandler::Dispose() {
    GameActivityCenter::Instance()->Unregister(this);
}

void AchievementEventHandler::Handle(const std::shared_ptr<IGameActivity>& activity) {
    if (!activity || !achievementCollection) return;
    // This comes before the record is remembered, so a skipped game does not replace the last
    // judged one.
    if (const LevelController* level = LevelController::ins();
        level && (level->isBotPlay || level->startTimeCustom > 0 || level->endTimeCustom > 0))
        return;
    if (std::shared_ptr<const MatchRecorder> record = RecordOf(*activity)) {
        // The pointer is weak, so it does not keep the record alive. Once expired it locks to
        // null, which cannot equal the non-null record tested here.
        if (record == lastJudgedRecord_.lock()) return;
        lastJudgedRecord_ = record;
    }
    const std::vector<AchievementPtr> completed =
        achievementCollection->CheckAchievementEvent(activity.get());
    if (auto* panel = achievementNotificationController.Get()) panel->Show(completed);
    // The panel has already been told, so switching rewards off still leaves the notifications.
    if (completed.empty() || GameConfig::IS_REWARD_ACHIEVEMENT_ENABLED < 1) return;
    std::vector<RewardData> rewards;
    for (const AchievementPtr& a : completed)
        rewards.insert(rewards.end(), a->Rewards().begin(), a->Rewards().end());
    if (!rewards.empty()) AchievementRewardGrant::Grant(rewards);
}

} // namespace game
