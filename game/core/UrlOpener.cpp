/*
 * Logs each address and stores it in one static string, so a reference from LastOpenedUrl also
 * shows later addresses.
 */
#include "game/core/UrlOpener.h"

#include "engine/debug/Log.h"

namespace game {
namespace {
std::string& LastUrl() {
    static std::string url;
    return url;
}
} // namespace

void OpenUrl(std::string_view url) {
    ENGINE_LOG_INFO("open url: {}", url);
    LastUrl() = std::string(url);
}

const std::string& LastOpenedUrl() {
    return LastUrl();
}

} // namespace game
