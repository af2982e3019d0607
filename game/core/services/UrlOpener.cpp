/*
 * Passes addresses to the desktop opener and reads the latest one back from the opener's own list.
 */
#include "game/core/services/UrlOpener.h"

#include "engine/services/DesktopOpener.h"

namespace game {

void OpenUrl(std::string_view url) {
    engine::services::DesktopOpener::Open(url);
}

const std::string& LastOpenedUrl() {
    // Static, so the returned reference outlives the call.
    static const std::string none;
    const auto& opened = engine::services::DesktopOpener::Opened();
    return opened.empty() ? none : opened.back();
}

} // namespace game
