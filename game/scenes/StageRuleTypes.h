#pragma once
// The stage rules a stage file may carry: timed triggers, health and accuracy ranges, and the
// sound action they can fire. Their actions are named by the path of an object below the rule's
// own object (an empty path: that object); every trigger action there runs.

namespace game {

/// Lets stage files name "TimeMusicTrigger", "GameHealthChangeEventHandler",
/// "GameAccuracyHandler" and "PlaySoundTrigger".
void RegisterStageRuleTypes();

} // namespace game
