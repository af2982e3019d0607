#pragma once
// The scene component that watches the challenge being played: a running record that already
// breaks the playing goal stops the play (one broken record per play, however many updates follow
// before the game stops), and a finished game that meets the goal completes it.

#include "engine/core/Component.h"
#include "game/core/activity/ChallengeProgressActivity.h"
#include "game/core/activity/IGameActivityHandler.h"
#include "game/core/activity/SongFinishedActivity.h"
#include "game/core/records/MatchRecorder.h"

#include <memory>

namespace game {

/// Challenge listener of a scene.
class ChallengeEventHandler : public engine::Component, public IGameActivityHandler {
public:
    ENGINE_COMPONENT(ChallengeEventHandler)
    ACCEPTED_ACTIVITIES(ChallengeEventHandler, ChallengeProgressActivity, SongFinishedActivity)

    /// Registers on the bus.
    void Start() override;
    /// Leaves the bus.
    void OnDestroy() override;
    /// Leaves the bus.
    void Dispose();
    /// Handles one record; nothing while no challenge is being played.
    void Handle(const std::shared_ptr<IGameActivity>& activity) override;

private:
    /// The running record whose play was already broken.
    std::weak_ptr<const MatchRecorder> brokenRecord_;
};

} // namespace game
