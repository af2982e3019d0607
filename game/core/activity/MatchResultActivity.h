#pragma once
// A game's record was submitted (or the game was not won). Dropped after one dispatch, so a result that no
// listener wants does not wait on the bus for the rest of the run.

#include "game/core/activity/GameActivity.h"
#include "game/core/records/MatchRecorder.h"

#include <memory>

namespace game {

/// Activity record carrying a match record.
class MatchResultActivity : public GameActivity {
public:
    /// Carries the record.
    explicit MatchResultActivity(std::shared_ptr<const MatchRecorder> record);

    /// A new AchievementCheckContext wrapping the record.
    std::unique_ptr<IActivityInfo> CreateActivityInfo() const override;
    /// True: dropped after its first dispatch even when no listener accepts it.
    bool IsAlwaysHandled() const override { return true; }

    /// The match record.
    const std::shared_ptr<const MatchRecorder> Record;
};

} // namespace game
