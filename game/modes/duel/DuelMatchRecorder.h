#pragma once
// The record of a duel game: whatever mode was stored in it, it counts as a duel.

#include "game/core/records/MatchRecorder.h"

namespace game {

/// A match record that always answers the duel mode.
class DuelMatchRecorder : public MatchRecorder {
public:
    using MatchRecorder::MatchRecorder;
    ::game::GameMode GetMatchGameMode() const override { return ::game::GameMode::TwoRallek; }
};

} // namespace game
