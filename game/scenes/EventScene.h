#pragma once
// The week-event scene, registered under the packaged event's id (the event's scene name).

namespace game {
/// Registers the scene of the packaged event, when there is one.
void RegisterEventScenes();
} // namespace game
