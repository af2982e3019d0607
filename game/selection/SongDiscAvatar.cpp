/*
 * Finds a disc picture by substring search; when several fragments match, the earliest in the list
 * wins.
 */
#include "game/selection/SongDiscAvatar.h"

namespace game {

std::string SongDiscAvatar::getAvatar(const std::string& songId) const {
    for (std::size_t i = 0; i < listId.size() && i < listAvatar.size(); ++i)
        if (songId.find(listId[i]) != std::string::npos) return listAvatar[i];
    return listAvatar.empty() ? std::string() : listAvatar.front();
}

} // namespace game
