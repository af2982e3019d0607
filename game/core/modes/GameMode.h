#pragma once
// The game modes. Their names are parts of stored preference keys ("unlock_song_" + name + "_" + id),
// so the spelling of every value is fixed.

#include <cstdint>
#include <string>

namespace game {

/// What kind of game is being played; stored as a 32-bit integer.
enum class GameMode : std::int32_t {
    FreePlay = 0,
    StoryMode = 1,
    EventMode = 2,
    Challenge = 3,
    TilesHopFreePlay = 4,
    FreePlayShottingGame = 5,
    CharacterTest = 6,
    FreePlayNoteUp = 7,
    StoryModeNoteUp = 8,
    TwoRallek = 9,
    Food = 10,
    CharacterTestV2 = 11,
    FreePlayLandscape = 12,
    FreePlayNoteUpLandscape = 13,
};

/// The value's name ("FreePlay", "TwoRallek", ...); a value outside the enumeration gives its number in
/// decimal, so keys built from a stray value stay distinct instead of colliding.
std::string GameModeName(GameMode mode);

} // namespace game
