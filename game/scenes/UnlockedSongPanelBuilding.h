#pragma once
// The free-play panel's announcement of a newly opened song (its disc, name and singer, with Play
// and Close), and the scene's table of disc pictures that the announcement draws from.

namespace engine {
class Transform;
}

namespace game {

class FreePlayController;

/// The announcement over the free-play panel `screen`, hidden until a song is announced.
void BuildUnlockedSongPanel(engine::Transform* screen, FreePlayController& controller);
/// The scene's disc pictures by song id fragment.
void BuildSongDiscAvatar(engine::Transform* parent);

} // namespace game
