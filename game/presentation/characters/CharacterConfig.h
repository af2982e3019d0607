#pragma once
// The characters of the character-test mode, packaged as "CharacterConfig": each has an id, an
// icon and the ids of the songs it sings (the first is its starter song).

#include "engine/res/Fields.h"

#include <string>
#include <vector>

namespace game {

/// One test character.
struct CharacterData {
    std::string characterID;
    /// Sprite path of the icon.
    std::string characterIcon;
    std::vector<std::string> songIds;

    static void describe(engine::res::Fields<CharacterData>& f) {
        f.Field("characterID", &CharacterData::characterID)
            .Field("characterIcon", &CharacterData::characterIcon)
            .Field("songIds", &CharacterData::songIds);
    }
};

/// The test characters, in list order.
struct CharacterConfig {
    static constexpr const char* RESOURCE_PATH = "CharacterConfig";
    std::vector<CharacterData> characterData;

    static void describe(engine::res::Fields<CharacterConfig>& f) {
        f.Field("characterData", &CharacterConfig::characterData);
    }
};

} // namespace game
