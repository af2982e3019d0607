#pragma once
// A challenge requirement played on the tile-hop track ("GameChallengeTilesHop"): the challenge
// rules over the tile-hop controller. A fall runs the tile-hop penalty and then reports the live
// record, so a miss requirement can break on a fall; a break pauses through the tile-hop pause.

#include "game/core/modes/SceneNames.h"
#include "game/gameplay/BoxBase.h"
#include "game/modes/challenge/ChallengeGamePlay.h"
#include "game/modes/tileshop/TilesHopGameController.h"

namespace game {

/// A challenge played by hopping.
class TilesHopChallengeGameController : public ChallengeGamePlay<TilesHop::TilesHopGameController> {
public:
    ACCEPTED_ACTIVITIES(TilesHopChallengeGameController, ChallengeBrokenActivity, SongFinishedActivity)
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    const char* ChallengeSceneName() const override { return SceneNames::SCENE_GAME_CHALLENGE_TILES_HOP; }
    float LeaveWait() const override { return 1.0f; }
};

} // namespace game
