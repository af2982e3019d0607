#pragma once
// What challenge conditions are checked against during play: the live record of the game.

#include "game/core/activity/IActivityInfo.h"
#include "game/core/records/MatchRecorder.h"

#include <memory>
#include <utility>

namespace game {

/// Info of a running game for the challenge checks.
class PlayRecordEvent : public IActivityInfo {
public:
    /// Wraps the live record.
    explicit PlayRecordEvent(std::shared_ptr<const MatchRecorder> record) : Record(std::move(record)) {}

    /// The running game's record.
    const std::shared_ptr<const MatchRecorder> Record;
};

} // namespace game
