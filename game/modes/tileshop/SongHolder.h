#pragma once
// One line of the tile-hop stars list: a song record's name and its three stars, lit up to the
// count its player has earned.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/tileshop/SongTilesHop.h"

#include <array>

namespace game::TilesHop {

/// A song record's line.
class SongHolder : public engine::Component {
public:
    ENGINE_COMPONENT(SongHolder)

    SongTilesHop song;
    engine::Ref<engine::ui::Text> songName;
    std::array<engine::Ref<engine::ui::Image>, 3> stars;
    engine::Color activeStars{1.0f, 0.85f, 0.2f, 1.0f};
    engine::Color inactiveStars{0.35f, 0.35f, 0.42f, 1.0f};

    void SetSong(const SongTilesHop& record);
    /// The record's stars read again; the name and the stars shown.
    void UpdateInfo();
};

} // namespace game::TilesHop
