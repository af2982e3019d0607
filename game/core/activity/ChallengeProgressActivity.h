#pragma once
// The live record of a running challenge game changed (a score update, a judgement, a wrong press or a miss).

#include "game/core/activity/GameActivity.h"
#include "game/core/records/MatchRecorder.h"

#include <memory>

namespace game {

/// Activity record carrying a match record.
class ChallengeProgressActivity : public GameActivity {
public:
    /// Carries the record.
    explicit ChallengeProgressActivity(std::shared_ptr<const MatchRecorder> record);

    /// A new PlayRecordEvent wrapping the record.
    std::unique_ptr<IActivityInfo> CreateActivityInfo() const override;

    /// The match record.
    const std::shared_ptr<const MatchRecorder> Record;
};

} // namespace game
