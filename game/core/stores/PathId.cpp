/*
 * Tests ids by plain substring search, so "a..b" is refused just like "../x", while a single dot
 * and an empty id pass.
 */
#include "game/core/stores/PathId.h"

#include "engine/debug/Log.h"

namespace game {

bool PathId::IsSafe(std::string_view id) {
    return id.find('/') == std::string_view::npos && id.find('\\') == std::string_view::npos &&
           id.find("..") == std::string_view::npos;
}

bool PathId::CheckSafe(std::string_view id, std::string_view use) {
    if (IsSafe(id)) return true;
    ENGINE_LOG_WARN("refused id '{}' for {}: it would change the file path", id, use);
    return false;
}

} // namespace game
