/*
 * Carries a pointer to the live record, not a snapshot, so changes made between the push and the
 * dispatch are visible through it.
 */
#include "game/core/activity/ChallengeProgressActivity.h"

#include "game/core/activity/PlayRecordEvent.h"

#include <utility>

namespace game {

ChallengeProgressActivity::ChallengeProgressActivity(std::shared_ptr<const MatchRecorder> record)
    : Record(std::move(record)) {}

std::unique_ptr<IActivityInfo> ChallengeProgressActivity::CreateActivityInfo() const {
    return std::make_unique<PlayRecordEvent>(Record);
}

} // namespace game
