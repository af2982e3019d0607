#pragma once
// The gun picker of the shooting song list: the guns of the configuration one at a time, and a
// rewarded ad that makes the gun on show the current gun (the one the next shooting game loads,
// kept in "current_gun_id" across runs). The display models are the guns' bodies as pictures.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/modes/shooting/GunsConfig.h"

#include <vector>

namespace game {

/// The gun picker.
class SelectGunController : public engine::Component {
public:
    ENGINE_COMPONENT(SelectGunController)

    GunsConfig gunsConfig;
    /// Parent of the display models.
    engine::Ref<engine::GameObject> container;
    std::vector<engine::Ref<engine::GameObject>> listGuns;
    engine::Ref<engine::GameObject> btnSelectGun;
    engine::Ref<engine::ui::Text> guideText;
    bool gunsLoaded = false;
    int currentIndex = 0;
    int gunCount = 0;

    void Show();
    void Hide();
    void NextGun();
    void PrevGun();
    /// Asks for a rewarded ad; its reward makes the gun on show the current gun.
    void SelectGun();
    void OnGunAdWatched();

private:
    void LoadGuns();
    /// Shows the model at currentIndex and the guide for it.
    void ShowCurrent();
    void ShowGuide(bool isCurrentGun);
    engine::GameObject* ModelAt(int index) const;
};

} // namespace game
