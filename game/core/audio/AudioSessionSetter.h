#pragma once
// The platform audio session needs no set-up here; the component exists so scenes can carry it.

#include "engine/core/Component.h"

namespace game {

/// Audio-session set-up; does nothing on this platform.
class AudioSessionSetter : public engine::Component {
public:
    ENGINE_COMPONENT(AudioSessionSetter)

    /// Does nothing.
    void Awake() override;
    /// Does nothing.
    static void SetAudioSession();
};

} // namespace game
