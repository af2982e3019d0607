#pragma once
// Runs beside the game controller in a challenge game: after every hit, miss and wrong press it
// brings a live copy of the game's record up to date and announces it on the activity bus; when the
// challenge listener answers that the record broke the challenge, it stops the game and shows the
// result as CHALLENGE_BROKEN.

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/core/activity/ChallengeBrokenActivity.h"
#include "game/core/activity/IGameActivityHandler.h"
#include "game/core/records/MatchRecorder.h"

#include <memory>

namespace game {

class GameController;

/// Live challenge updates of a game scene.
class ChallengeGameLiveUpdate : public engine::Component, public IGameActivityHandler {
public:
    ENGINE_COMPONENT(ChallengeGameLiveUpdate)
    ACCEPTED_ACTIVITIES(ChallengeGameLiveUpdate, ChallengeBrokenActivity)

    /// Registers on the bus and follows the scene's game controller.
    void Start() override;
    /// Leaves the bus and the controller's signals.
    void OnDestroy() override;
    /// Stops the game on a broken challenge.
    void Handle(const std::shared_ptr<IGameActivity>& activity) override;

    /// Copies the controller's counts into the live record and announces it.
    void PushProgress();

private:
    std::shared_ptr<MatchRecorder> live_ = std::make_shared<MatchRecorder>();
    engine::SignalConnection touchConnection_ = 0;
    engine::SignalConnection missConnection_ = 0;
    bool stopped_ = false;
};

} // namespace game
