/*
 * Takes a mode's name from its table row, or formats its number without one.
 */
#include "game/core/modes/GameMode.h"

#include "game/core/modes/GameModeTable.h"

namespace game {

std::string GameModeName(GameMode mode) {
    if (const GameModeInfo* row = GameModeTable::Find(mode)) return std::string(row->name);
    return std::to_string(static_cast<std::int32_t>(mode));
}

} // namespace game
