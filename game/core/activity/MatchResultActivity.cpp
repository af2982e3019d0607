/*
 * Each call makes a separate AchievementCheckContext that shares the record, which therefore lives
 * as long as the activity or an info holds it.
 */
#include "game/core/activity/MatchResultActivity.h"

#include "game/core/activity/AchievementCheckContext.h"

#include <utility>

namespace game {

MatchResultActivity::MatchResultActivity(std::shared_ptr<const MatchRecorder> record)
    : Record(std::move(record)) {}

std::unique_ptr<IActivityInfo> MatchResultActivity::CreateActivityInfo() const {
    return std::make_unique<AchievementCheckContext>(Record);
}

} // namespace game
