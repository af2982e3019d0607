#pragma once
// The characters of the character-test mode, packaged as "CharacterConfig": each has an id, an
// icon and the ids of the songs it sings (the first is its starter song).

#include "engine/res/Fields.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// A character's instrumental offsets for one song.
struct CharacterSongData {
    std::string songId;
    std::vector<std::int32_t> instOffsets;

    static void describe(engine::res::Fields<CharacterSongData>& f) {
        f.Field("songId", &CharacterSongData::songId).Field("instOffsets", &CharacterSongData::instOffsets);
    }
};

/// One test character.
struct CharacterData {
    std::string characterID;
    /// Sprite path of the icon.
    std::string characterIcon;
    std::vector<std::string> songIds;
    // The fields below start empty where a list is written {id, icon, songs}.
    /// Sound paths of the character's voice, one per lane; an empty entry is none.
    std::vector<std::string> voices{};
    /// Offsets for the songs that have none of their own.
    std::vector<std::int32_t> commonInstOffsets{};
    std::vector<CharacterSongData> instOffsets{};

    /// The offsets of the first entry naming the song exactly, else the common ones.
    const std::vector<std::int32_t>& GetInstOffsets(std::string_view songId) const {
        for (const CharacterSongData& song : instOffsets)
            if (song.songId == songId) return song.instOffsets;
        return commonInstOffsets;
    }

    static void describe(engine::res::Fields<CharacterData>& f) {
        f.Field("characterID", &CharacterData::characterID)
            .Field("characterIcon", &CharacterData::characterIcon)
            .Field("voices", &CharacterData::voices)
            .Field("commonInstOffsets", &CharacterData::commonInstOffsets)
            .Field("instOffsets", &CharacterData::instOffsets)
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
