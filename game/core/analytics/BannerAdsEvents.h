#pragma once
// Sends house-banner clicks to the engine's analytics service.

#include "game/core/analytics/IBannerAdsAnalytics.h"

namespace game {

/// The house-banner sink of the analytics hub. Stateless.
class BannerAdsEvents : public IBannerAdsAnalytics {
public:
    /// Sends "BannerAds:Click-" + adId.
    void LogBannerClick(std::string_view adId) override;
};

} // namespace game
