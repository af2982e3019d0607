#pragma once
// Sends menu clicks to the engine's analytics service.

#include "game/core/analytics/INavigationAnalytics.h"

namespace game {

/// The navigation sink of the analytics hub. Stateless.
class NavigationAnalyticsSink : public INavigationAnalytics {
public:
    /// Sends "INavigationMenu:click:" + menuName.
    void LogMenuClick(std::string_view menuName) override;
};

} // namespace game
