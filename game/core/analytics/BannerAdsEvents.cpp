/*
 * Turns a banner click into one design event, taking the text from AnalyticsEventNames so that its
 * wording stays defined there.
 */
#include "game/core/analytics/BannerAdsEvents.h"

#include "engine/services/Analytics.h"
#include "game/core/analytics/AnalyticsEventNames.h"

namespace game {

void BannerAdsEvents::LogBannerClick(std::string_view adId) {
    engine::services::Analytics::Send(
        engine::services::AnalyticsEvent::Design(AnalyticsEventNames::BannerClick(adId)));
}

} // namespace game
