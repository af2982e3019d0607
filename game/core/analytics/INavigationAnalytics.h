#pragma once
// What callers may ask of the menu-navigation analytics sink.

#include <string_view>

namespace game {

/// Menu clicks.
class INavigationAnalytics {
public:
    virtual ~INavigationAnalytics() = default;
    /// Sends "INavigationMenu:click:" + menuName (the names are in AnalyticsEventNames).
    virtual void LogMenuClick(std::string_view menuName) = 0;
};

} // namespace game
