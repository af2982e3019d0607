#pragma once
// The exit question on the back key: Yes ends the run (the frame's saves are committed on the way
// out), No closes the question.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

/// The exit confirmation.
class ExitGamePopup : public engine::Component {
public:
    ENGINE_COMPONENT(ExitGamePopup)

    engine::Ref<engine::ui::Button> btnYes, btnNo;
    /// The dialog.
    engine::Ref<engine::GameObject> gShow;

    void Show();
    void Hide();

    void Start() override;
    /// The back key shows the question.
    void Update() override;
};

} // namespace game
