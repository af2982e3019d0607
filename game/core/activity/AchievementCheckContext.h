#pragma once
// What achievement conditions are checked against: the record of a finished game.

#include "game/core/activity/IActivityInfo.h"
#include "game/core/records/MatchRecorder.h"

#include <memory>
#include <utility>

namespace game {

/// Info of a finished game for the achievement checks.
class AchievementCheckContext : public IActivityInfo {
public:
    /// Wraps the game's record.
    explicit AchievementCheckContext(std::shared_ptr<const MatchRecorder> record)
        : Record(std::move(record)) {}

    /// The finished game's record.
    const std::shared_ptr<const MatchRecorder> Record;
};

} // namespace game
