/*
 * Fills in the banner's title and switches its object on or off; clicks are logged under `id`,
 * which Show leaves unchanged.
 */
#include "game/screens/results/BannerAds.h"

#include "engine/core/GameObject.h"
#include "game/core/analytics/AnalyticsHub.h"

namespace game {

void BannerAds::Show(const std::string& text) {
    if (auto* t = title.Get()) t->SetText(text);
    gameObject()->SetActive(true);
}

void BannerAds::Hide() {
    gameObject()->SetActive(false);
}

void BannerAds::OnClick() {
    AnalyticsHub::Instance().HouseBanners().LogBannerClick(id);
}

} // namespace game
