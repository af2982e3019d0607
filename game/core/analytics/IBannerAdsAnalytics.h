#pragma once
// What callers may ask of the house-banner analytics sink.

#include <string_view>

namespace game {

/// House-banner clicks.
class IBannerAdsAnalytics {
public:
    virtual ~IBannerAdsAnalytics() = default;
    /// Sends "BannerAds:Click-" + adId.
    virtual void LogBannerClick(std::string_view adId) = 0;
};

} // namespace game
