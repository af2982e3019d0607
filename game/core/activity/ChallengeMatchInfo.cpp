/*
 * Moves both shared pointers into the info, which keeps the record and the challenge alive as long
 * as it exists.
 */
#include "game/core/activity/ChallengeMatchInfo.h"

#include <utility>

namespace game {

ChallengeMatchInfo::ChallengeMatchInfo(std::shared_ptr<const MatchRecorder> record,
                                       std::shared_ptr<const BaseChallenge> challenge)
    : Record(std::move(record)), Challenge(std::move(challenge)) {}

} // namespace game
