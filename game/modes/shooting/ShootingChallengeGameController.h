#pragma once
// A challenge requirement played with the gun ("GameChallengeShooting"): the challenge rules over
// the shooting controller. Its start sets the shooting mode, then the challenge's own mode again.

#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/gameplay/BoxBase.h"
#include "game/modes/challenge/ChallengeGamePlay.h"
#include "game/modes/shooting/ShottingGameController.h"

namespace game {

/// A challenge played by shooting.
class ShootingChallengeGameController : public ChallengeGamePlay<ShottingGameController> {
public:
    ACCEPTED_ACTIVITIES(ShootingChallengeGameController, ChallengeBrokenActivity, SongFinishedActivity)
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    const char* ChallengeSceneName() const override { return SceneNames::SCENE_GAME_CHALLENGE_SHOOTING_GAME; }
    float LeaveWait() const override { return GameConfig::ANIMATION_DELAY; }
};

} // namespace game
