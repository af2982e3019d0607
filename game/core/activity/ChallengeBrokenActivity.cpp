/*
 * Carries a challenge and the record that broke it, and pairs them in a new ChallengeMatchInfo on
 * request.
 */
#include "game/core/activity/ChallengeBrokenActivity.h"

#include "game/core/activity/ChallengeMatchInfo.h"

#include <utility>

namespace game {

ChallengeBrokenActivity::ChallengeBrokenActivity(std::shared_ptr<const BaseChallenge> challenge,
                                                 std::shared_ptr<const MatchRecorder> record)
    : Challenge(std::move(challenge)), Record(std::move(record)) {}

std::unique_ptr<IActivityInfo> ChallengeBrokenActivity::CreateActivityInfo() const {
    // The record goes first here, the reverse of this class's own constructor.
    return std::make_unique<ChallengeMatchInfo>(Record, Challenge);
}

} // namespace game
