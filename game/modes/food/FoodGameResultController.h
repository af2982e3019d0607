#pragma once
// The food result scene's controller: it shows the food panel and announces nothing, since the
// run's songs were announced as they were played.

#include "game/screens/GameResultSceneController.h"

namespace game {

/// The controller of "GameResultFood".
class FoodGameResultController : public GameResultSceneController {
public:
    ENGINE_COMPONENT(FoodGameResultController)

protected:
    void PresentResult() override { ShowResultScreen(); }
};

} // namespace game
