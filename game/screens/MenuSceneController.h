#pragma once
// The main controller of a menu scene that has no controller of its own (achievements, challenges,
// leaderboard, settings, calibration): it takes the scene's part in the scene flow, ending the
// loading screen the change to it showed, and changes scene through the scene controller.

#include "game/gameplay/SceneController.h"

namespace game {

class MenuSceneController : public SceneController {
public:
    ENGINE_COMPONENT(MenuSceneController)

    void Start() override;
};

} // namespace game
