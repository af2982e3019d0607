/*
 * Shares one read-only match record: the activity and each info object it creates refer to the
 * same MatchRecorder, not to copies.
 */
#include "game/core/activity/SongFinishedActivity.h"

#include "game/core/activity/AchievementCheckContext.h"

#include <utility>

namespace game {

SongFinishedActivity::SongFinishedActivity(std::shared_ptr<const MatchRecorder> record)
    : Record(std::move(record)) {}

std::unique_ptr<IActivityInfo> SongFinishedActivity::CreateActivityInfo() const {
    return std::make_unique<AchievementCheckContext>(Record);
}

} // namespace game
