#pragma once
// The analytics sinks the game reports through. One hub for the run, made on first use; each of
// its sinks is reached through the interface of its family.

#include "game/core/analytics/BannerAdsEvents.h"
#include "game/core/analytics/ChallengeEvents.h"
#include "game/core/analytics/GameEventAnalyticsSink.h"
#include "game/core/analytics/NavigationAnalyticsSink.h"

namespace game {

/// Holder of the four analytics sinks.
class AnalyticsHub {
public:
    /// The hub of the run, made on first use.
    static AnalyticsHub& Instance();

    /// Raw design events, achievement collection, song progression.
    IGameEventAnalytics& GameEvents() { return gameEvents_; }
    /// House-banner clicks.
    IBannerAdsAnalytics& HouseBanners() { return houseBanners_; }
    /// The challenge flow.
    IChallengeAnalytics& Challenges() { return challenges_; }
    /// Menu clicks.
    INavigationAnalytics& Navigation() { return navigation_; }

    AnalyticsHub(const AnalyticsHub&) = delete;
    AnalyticsHub& operator=(const AnalyticsHub&) = delete;

private:
    AnalyticsHub() = default;

    GameEventAnalyticsSink gameEvents_;
    BannerAdsEvents houseBanners_;
    ChallengeEvents challenges_;
    NavigationAnalyticsSink navigation_;
};

} // namespace game
