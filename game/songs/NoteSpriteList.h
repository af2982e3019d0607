#pragma once
// The sprites of a note skin, per lane: arrow icons, hold lines and hold ends, for the player and
// for the opponent. Sprites are named by resource path.

#include "engine/core/Component.h"
#include "engine/res/Fields.h"

#include <string>
#include <vector>

namespace game {

/// A sprite sequence.
struct SpriteListData {
    /// Sprite resource paths, in order.
    std::vector<std::string> sprites;

    /// The data fields.
    static void describe(engine::res::Fields<SpriteListData>& f) {
        f.Field("sprites", &SpriteListData::sprites);
    }
};

/// Per-lane sprite lists of a note skin; users pick an entry by lane.
class NoteSpriteList : public engine::Component {
public:
    ENGINE_COMPONENT(NoteSpriteList)

    /// Arrow icons of player and opponent notes.
    std::vector<SpriteListData> iconSpriteList, iconSpriteListOpponent;
    /// Hold lines of player and opponent notes.
    std::vector<SpriteListData> lineSpriteList, lineSpriteListOpponent;
    /// Hold ends of player and opponent notes.
    std::vector<SpriteListData> lineEndSpriteList, lineEndSpriteListOpponent;

    /// The data fields.
    static void describe(engine::res::Fields<NoteSpriteList>& f) {
        f.Field("iconSpriteList", &NoteSpriteList::iconSpriteList)
            .Field("iconSpriteListOpponent", &NoteSpriteList::iconSpriteListOpponent)
            .Field("lineSpriteList", &NoteSpriteList::lineSpriteList)
            .Field("lineSpriteListOpponent", &NoteSpriteList::lineSpriteListOpponent)
            .Field("lineEndSpriteList", &NoteSpriteList::lineEndSpriteList)
            .Field("lineEndSpriteListOpponent", &NoteSpriteList::lineEndSpriteListOpponent);
    }
};

} // namespace game
