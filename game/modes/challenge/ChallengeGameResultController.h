#pragma once
// The challenge result scene's controller: it shows the broken-challenge panel after a break, the
// finished-play panel otherwise, and announces nothing on the bus (the requirement was judged
// during the game). Without a playing challenge it shows only the ways out.

#include "engine/core/Ref.h"
#include "game/modes/challenge/ChallengeResultPanels.h"
#include "game/screens/GameResultSceneController.h"

namespace game {

/// Controller of the "ChallengeGameResult" scene.
class ChallengeGameResultController : public GameResultSceneController {
public:
    ENGINE_COMPONENT(ChallengeGameResultController)

    engine::Ref<ChallengeBrokenGameResult> challengeBrokenGameResult;
    engine::Ref<ChallengeGameResult> challengeGameResult;

protected:
    void PresentResult() override;
};

} // namespace game
