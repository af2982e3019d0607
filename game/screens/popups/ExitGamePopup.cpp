/*
 * Wires both buttons once in Start, then polls the back key in Update and toggles gShow, which is
 * held apart from this component.
 */
#include "game/screens/popups/ExitGamePopup.h"

#include "engine/core/Engine.h"
#include "engine/debug/Log.h"
#include "engine/input/Input.h"

namespace game {

void ExitGamePopup::Start() {
    engine::Ref<ExitGamePopup> self(this);
    if (auto* yes = btnYes.Get())
        yes->onClick.AddListener([] {
            ENGINE_LOG_INFO("exit: quitting");
            engine::Engine::Instance().RequestStop();
        });
    // This listener needs the popup and so tests a reference first; the Yes listener uses only the
    // engine.
    if (auto* no = btnNo.Get())
        no->onClick.AddListener([self] {
            if (self) self->Hide();
        });
}

void ExitGamePopup::Show() {
    if (auto* g = gShow.Get()) g->SetActive(true);
    ENGINE_LOG_INFO("exit: asked");
}

void ExitGamePopup::Hide() {
    if (auto* g = gShow.Get()) g->SetActive(false);
}

void ExitGamePopup::Update() {
    if (engine::input::Input::GetBackKeyDown()) Show();
}

} // namespace game
