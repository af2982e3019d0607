#pragma once
// A running challenge was broken: the live record no longer meets the challenge being played. The
// challenge mode controllers answer it by pausing the game and showing the challenge-broken result.

#include "game/core/activity/GameActivity.h"
#include "game/core/records/MatchRecorder.h"

#include <memory>

namespace game {

/// A challenge (progression/BaseChallenge.h). The bus only carries it, so its rules can grow in
/// progression without the activity records knowing them.
struct BaseChallenge;

/// Activity record of a broken challenge.
class ChallengeBrokenActivity : public GameActivity {
public:
    /// Carries the challenge and the record that broke it.
    ChallengeBrokenActivity(std::shared_ptr<const BaseChallenge> challenge,
                            std::shared_ptr<const MatchRecorder> record);

    /// A new ChallengeMatchInfo made from the record and the challenge.
    std::unique_ptr<IActivityInfo> CreateActivityInfo() const override;

    /// The challenge being played.
    const std::shared_ptr<const BaseChallenge> Challenge;
    /// The live match record.
    const std::shared_ptr<const MatchRecorder> Record;
};

} // namespace game
