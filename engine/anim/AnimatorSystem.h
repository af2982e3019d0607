#pragma once
// AnimatorSystem: the engine system that steps every live animator once per frame, in the animate
// phase (after the tweens, before LateUpdate), with the scaled or unscaled frame time as each
// animator's updateMode asks. Animators join it when they are enabled on an active object and
// leave when disabled; it adds itself to the engine on first use and again after a shutdown.

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

#include <cstddef>
#include <vector>

namespace engine::anim {

class Animator;

/// Steps the run's animators.
class AnimatorSystem final : public EngineSystem {
public:
    /// The system, added to the engine when it is not yet.
    static AnimatorSystem& Instance();
    /// Lets an animator be stepped from the next animate phase on.
    void Register(Animator* animator);
    /// Stops stepping an animator (does not add the system to the engine).
    static void Unregister(Animator* animator);
    /// Animators registered (for tests and the debug overlay).
    std::size_t Count() const { return animators_.size(); }

    /// Steps every registered animator that is enabled on an active object.
    void OnAnimate() override;
    /// Forgets every animator; the next one enabled adds the system again.
    void OnShutdown() override;
    /// After the tweens: an animator has the last word on the properties it drives.
    int Order() const override { return 10; }

private:
    AnimatorSystem() = default;

    std::vector<ObjectHandle> animators_; ///< in the order they were enabled
    std::vector<ObjectHandle> pass_;
    bool added_ = false;
};

} // namespace engine::anim
