#pragma once
// The record and the challenge of a challenge that broke during play; the result scene shows it.

#include "game/core/activity/IActivityInfo.h"
#include "game/core/records/MatchRecorder.h"

#include <memory>

namespace game {

/// A challenge (progression/BaseChallenge.h). The bus only carries it, so its rules can grow in
/// progression without the activity records knowing them.
struct BaseChallenge;

/// Info of a broken challenge.
class ChallengeMatchInfo : public IActivityInfo {
public:
    /// Takes the record and the challenge, in that order.
    ChallengeMatchInfo(std::shared_ptr<const MatchRecorder> record,
                       std::shared_ptr<const BaseChallenge> challenge);

    /// The record that broke the challenge.
    const std::shared_ptr<const MatchRecorder> Record;
    /// The challenge being played.
    const std::shared_ptr<const BaseChallenge> Challenge;
};

} // namespace game
