/*
 * Holds the finished song's record by shared pointer and passes that pointer to a new
 * AchievementCheckContext whenever info is requested.
 */
#include "game/core/SongFinishedActivity.h"

#include "game/progression/AchievementCheckContext.h"

#include <utility>

namespace game {

SongFinishedActivity::SongFinishedActivity(std::shared_ptr<const MatchRecorder> record)
    : Record(std::move(record)) {}

std::unique_ptr<IActivityInfo> SongFinishedActivity::CreateActivityInfo() const {
    return std::make_unique<AchievementCheckContext>(Record);
}

} // namespace game
