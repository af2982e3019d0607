#pragma once
// The tile-hop stars list: one line (a copy of the holder template) per song record of the
// packaged folder "Songs", in their order, each showing the stars earned on that song.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/modes/tileshop/SongTilesHop.h"

#include <vector>

namespace game::TilesHop {

/// The list of song records with their stars.
class SongManager : public engine::Component {
public:
    ENGINE_COMPONENT(SongManager)

    /// The line template (with a SongHolder).
    engine::Ref<engine::GameObject> songHolderPrefab;
    /// Where the lines go.
    engine::Ref<engine::GameObject> contentHolder;
    std::vector<SongTilesHop> songs;

    /// Loads the records and makes their lines.
    void Awake() override;
};

} // namespace game::TilesHop
