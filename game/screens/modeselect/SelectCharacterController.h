#pragma once
// The scene controller of the character-test list: the test characters, then a character's
// songs. Back leaves the event mode and returns to mode select's own menu.

#include "engine/core/Ref.h"
#include "game/gameplay/SceneController.h"

namespace game {

class ListCharacterController;

/// The character-test list's controller.
class SelectCharacterController : public SceneController {
public:
    ENGINE_COMPONENT(SelectCharacterController)

    engine::Ref<ListCharacterController> listCharacterController;

    /// Back to mode select.
    void OnBackButtonClick();

    /// The base start, then the mode, the loading screen's end and the list.
    void Start() override;
};

} // namespace game
