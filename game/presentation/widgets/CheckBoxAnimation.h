#pragma once
// A check box drawn by two frame animations, one for each state; only the current state's shows.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/presentation/ImageAnimate.h"

namespace game {

/// An animated two-state check box.
class CheckBoxAnimation : public engine::Component {
public:
    ENGINE_COMPONENT(CheckBoxAnimation)

    engine::Ref<ImageAnimate> enable, disable;
    bool isEnable = true;

    /// Sets the state and shows it without animation.
    void Init(bool on);
    /// Flips the state; animated unless the game is paused.
    void Toggle();

private:
    void ShowState(bool animated);
};

} // namespace game
