/*
 * Hands its match record pointer to a new AchievementCheckContext on each call, without making a
 * copy of the record itself.
 */
#include "game/core/MatchResultActivity.h"

#include "game/progression/AchievementCheckContext.h"

#include <utility>

namespace game {

MatchResultActivity::MatchResultActivity(std::shared_ptr<const MatchRecorder> record)
    : Record(std::move(record)) {}

std::unique_ptr<IActivityInfo> MatchResultActivity::CreateActivityInfo() const {
    return std::make_unique<AchievementCheckContext>(Record);
}

} // namespace game
