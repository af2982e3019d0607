#pragma once
// The sounds of a stage's own game-over animation. Its clip events call them by name: the death
// sound once as an effect, then the loop and the end as game-over music in place of the menu
// music. Stage files name the clips by packaged resource path ("sounds/miss").

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/res/Fields.h"

#include <string>

namespace game {

/// Game-over animation sounds, played by the animation's events.
class GameOverSubstate : public engine::Component, public engine::anim::IAnimationEventReceiver {
public:
    ENGINE_COMPONENT(GameOverSubstate)

    /// Name of the death clip of the animation (as the stage names it; not played from here).
    std::string deathAnim;
    /// Resource paths of the three sounds; an empty or missing one plays nothing.
    std::string deathSound, loopSound, endSound;

    /// The death sound, once, as an effect.
    void firstDeath();
    /// The loop, as game-over music (faded in).
    void coolStartDeath();
    /// The end, as game-over music (faded in).
    void endBullshit();

    /// Calls the operation an event names; other events are left to other receivers.
    void OnAnimationEvent(const std::string& name, const engine::anim::AnimationEventArg& arg) override;

    static void describe(engine::res::Fields<GameOverSubstate>& f);
    /// Registers "GameOverSubstate" for stage templates.
    static void RegisterComponentType();

private:
    static engine::audio::AudioClipPtr Load(const std::string& path);
};

} // namespace game
