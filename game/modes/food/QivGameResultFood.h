#pragma once
// The food run's result panel: the plates eaten against the best count, and the run's score against
// the best total. A new best count is stored the moment it is shown. The run can only be played
// again or left.

#include "game/screens/results/QivGameResult.h"

namespace game {

/// The result panel of "GameResultFood".
class QivGameResultFood : public QivGameResult {
public:
    ENGINE_COMPONENT(QivGameResultFood)

    /// The key of the best plate count among the mode's high scores.
    static constexpr const char* BEST_DISK_KEY = "disk";
    /// The key of the best run total, written by the level controller.
    static constexpr const char* BEST_SCORE_KEY = "mode-story";

    /// Replay and Home only.
    void SetupButtons() override;

protected:
    engine::Routine ShowResultCor() override;
};

} // namespace game
