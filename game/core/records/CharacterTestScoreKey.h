#pragma once
// The character test keeps its best scores per character and song, so that each character's cards
// show what that character sang.

#include <string>
#include <string_view>

namespace game {

/// The high-score key of a character-test game: characterID + "_" + song id.
inline std::string CharacterTestScoreKey(std::string_view characterId, std::string_view songId) {
    std::string key(characterId);
    key += '_';
    key += songId;
    return key;
}

} // namespace game
