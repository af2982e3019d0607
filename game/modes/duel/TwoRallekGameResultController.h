#pragma once
// The result-scene controller of the duel: the duel's own panel in place of the ordinary result;
// it grants nothing and announces no win or loss.

#include "engine/core/Ref.h"
#include "game/screens/GameResultSceneController.h"

namespace game {

class TwoRallekGameResult;

/// The duel result scene's controller.
class TwoRallekGameResultController : public GameResultSceneController {
public:
    ENGINE_COMPONENT(TwoRallekGameResultController)

    engine::Ref<TwoRallekGameResult> twoRallekGameResult;

protected:
    void PresentResult() override;
};

} // namespace game
