#pragma once
// A game was finished: its record goes to the achievement and challenge checks.

#include "game/core/activity/GameActivity.h"
#include "game/core/records/MatchRecorder.h"

#include <memory>

namespace game {

/// Activity record carrying a match record.
class SongFinishedActivity : public GameActivity {
public:
    /// Carries the record.
    explicit SongFinishedActivity(std::shared_ptr<const MatchRecorder> record);

    /// A new AchievementCheckContext wrapping the record.
    std::unique_ptr<IActivityInfo> CreateActivityInfo() const override;

    /// The match record.
    const std::shared_ptr<const MatchRecorder> Record;
};

} // namespace game
