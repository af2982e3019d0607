#pragma once
// The stage rules a stage file may carry: timed triggers, health and accuracy ranges, and the
// sound action they can fire. Their actions are named by the path of an object below the rule's
// own object (an empty path: that object); every trigger action there runs. A video clip's listener
// names its actions by their path from the stage's root.

namespace game {

/// Lets stage files name "TimeMusicTrigger", "GameHealthChangeEventHandler",
/// "GameAccuracyHandler", "PlaySoundTrigger", "AnimationTrigger" and "VideoPlayerListener".
void RegisterStageRuleTypes();

} // namespace game
