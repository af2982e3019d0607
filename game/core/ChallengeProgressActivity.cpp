/*
 * Keeps a shared, read-only match record and passes that same pointer to a new PlayRecordEvent
 * each time info is requested.
 */
#include "game/core/ChallengeProgressActivity.h"

#include "game/progression/PlayRecordEvent.h"

#include <utility>

namespace game {

ChallengeProgressActivity::ChallengeProgressActivity(std::shared_ptr<const MatchRecorder> record)
    : Record(std::move(record)) {}

std::unique_ptr<IActivityInfo> ChallengeProgressActivity::CreateActivityInfo() const {
    return std::make_unique<PlayRecordEvent>(Record);
}

} // namespace game
