#pragma once
// A stage made ready ahead of a song (by the screen that will start it), so that the game scene
// does not have to fetch it again. The game takes it only for the song it was made for, at the
// normal difficulty, and clears it once loading is done.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>

namespace game {

/// The preloaded stage and the id of its song.
struct MapPreload {
    MapPreload() = delete;
    /// The preloaded stage object; none when nothing is preloaded.
    static inline engine::Ref<engine::GameObject> mapPreload;
    /// Id of the song the preloaded stage belongs to.
    static inline std::string mapPreloadId;
};

} // namespace game
