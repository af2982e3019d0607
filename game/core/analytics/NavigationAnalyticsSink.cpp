/*
 * Puts a fixed prefix before the menu name and sends the result as a design event; the name itself
 * is not checked.
 */
#include "game/core/analytics/NavigationAnalyticsSink.h"

#include "engine/services/Analytics.h"

#include <string>

namespace game {

void NavigationAnalyticsSink::LogMenuClick(std::string_view menuName) {
    engine::services::Analytics::Send(
        engine::services::AnalyticsEvent::Design("INavigationMenu:click:" + std::string(menuName)));
}

} // namespace game
