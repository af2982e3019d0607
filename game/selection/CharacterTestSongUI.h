#pragma once
// The song card of a test character: its place, name, best stars and, while locked, the ads
// still to watch.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/records/Song.h"
#include "game/presentation/characters/CharacterConfig.h"

#include <string>

namespace game {

/// One song of a test character.
class CharacterTestSongUI : public engine::Component {
public:
    ENGINE_COMPONENT(CharacterTestSongUI)

    engine::Ref<engine::ui::Text> txtPosition, txtName, txtInfo;
    engine::Ref<engine::GameObject> gLock;
    /// The character the card is for (set before SetInfo).
    CharacterData character;
    Song song;
    int adsLeft = 0;
    bool unlocked = false;

    /// Fills the card.
    void SetInfo(const std::string& position, const Song& s, int stars, int adsLeftValue, int flag,
                 bool isUnlocked, int adsNeeded);
    /// The info line: the stars when unlocked, else "x" + the ads left.
    std::string InfoText(int stars) const;
};

} // namespace game
