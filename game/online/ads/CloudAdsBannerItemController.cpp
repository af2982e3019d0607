/*
 * Drives one panel from a list of banners: Show with a list resets the position to the first
 * banner, and the buttons move the index and go through ShowCurrent. Both routes end in the
 * virtual Show for a single banner, which is where a derived panel can decline one. Paging reports
 * its own views, whereas the initial Show does not and leaves that to whoever supplied the list.
 */
#include "game/online/ads/CloudAdsBannerItemController.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Log.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/config/GameConfig.h"
#include "game/core/services/UrlOpener.h"
#include "game/core/text/TextUtil.h"
#include "game/online/backend/AdsBannerClient.h"
#include "game/online/backend/ApplicationClient.h"

namespace game {

void ReportBannersViewed(const std::vector<std::string>& ids) {
    std::string joined;
    for (const auto& id : ids) {
        if (id.empty()) continue;
        // The comma depends on what has been joined so far, not on the position, so "", "a", "b"
        // gives "a,b" with no leading comma.
        if (!joined.empty()) joined += ",";
        joined += id;
    }
    if (joined.empty()) return;
    OnAdsBannerViewedRequest request;
    request.rawBannerIds = joined;
    ApplicationClient::Instance()->GetAdsBannerClient().OnAdsBannerViewed(request);
}

void CloudAdsBannerItemController::Start() {
    // The listeners hold a Ref and test it on each press, so a press after the panel has gone does
    // nothing.
    engine::Ref<CloudAdsBannerItemController> self(this);
    if (btnNext)
        btnNext->onClick.AddListener([self] {
            if (self) self->Next();
        });
    if (btnPrev)
        btnPrev->onClick.AddListener([self] {
            if (self) self->Prev();
        });
}

void CloudAdsBannerItemController::Show(const CloudAdsBanners& list) {
    shownBanners = list;
    index = 0;
    // An empty list clears the current banner, which turns OnClick into a no-op, but does not hide
    // the panel.
    currentBanner = list.empty() ? nullptr : list.front();
    if (currentBanner) Show(currentBanner);
}

// An empty result makes ImageLoader neither look for a local copy nor write one, so the picture is
// downloaded on each showing.
std::string CloudAdsBannerItemController::CachePath(const CloudAdsBanner& banner, const char* picture) {
    const std::string folder = CloudAdsBanner::SafeFolderName(banner.Id);
    if (folder.empty()) {
        ENGINE_LOG_WARN("house banner: id is no plain file name; its pictures are not kept");
        return {};
    }
    // Both pictures take their file name from the icon's address, each under its own folder.
    return TextUtil::EnsureFolderForFile(banner.IconUrl,
                                         std::string(CacheImageFolder) + "/" + folder + "/" + picture);
}

void CloudAdsBannerItemController::Show(const std::shared_ptr<CloudAdsBanner>& banner) {
    if (!banner) return;
    if (content) content->SetText(banner->Content);
    // Activated before the loaders are called, since they start routines and those run only on an
    // active object.
    gameObject()->SetActive(true);
    if (iconLoader)
        iconLoader->LoadFromUrl(banner->IconUrl, CachePath(*banner, "icon"),
                                GameConfig::BANNER_ICON_CACHE_HOURS);
    if (!backgroundLoader) return;
    if (banner->HasBackground()) {
        backgroundLoader->gameObject()->SetActive(true);
        backgroundLoader->LoadFromUrl(banner->BackgroundUrl, CachePath(*banner, "bg"),
                                      GameConfig::BANNER_ICON_CACHE_HOURS);
    } else {
        // Hides the picture left by an earlier banner, which would otherwise stay behind this one.
        backgroundLoader->gameObject()->SetActive(false);
    }
}

void CloudAdsBannerItemController::ShowCurrent() {
    if (shownBanners.empty()) return;
    const int count = static_cast<int>(shownBanners.size());
    // The index is not brought back into range when paging, so the remainder picks the banner:
    // with 3 banners, index 4 shows the second and logs "2 of 3".
    currentBanner = shownBanners[static_cast<std::size_t>(index % count)];
    ENGINE_LOG_INFO("house banner: showing {} ({} of {})", currentBanner->Id, index % count + 1, count);
    Show(currentBanner);
    ReportBannersViewed({currentBanner->Id});
}

void CloudAdsBannerItemController::Next() {
    if (shownBanners.empty()) return;
    ++index;
    ShowCurrent();
}

void CloudAdsBannerItemController::Prev() {
    if (shownBanners.empty()) return;
    if (index == 0) {
        // Stepping back from zero jumps to a large index that still lands on the last banner and
        // keeps the index from going negative. With 3 banners it becomes 2999, and 2999 % 3 is 2;
        // a following Next gives 3000, which is the first banner again.
        index = static_cast<int>(shownBanners.size()) * 1000 - 1;
    } else {
        --index;
    }
    ShowCurrent();
}

void CloudAdsBannerItemController::OnClick() {
    if (!currentBanner) return;
    ENGINE_LOG_INFO("On banner clicked: {}, {}", currentBanner->AdsId, currentBanner->Id);
    currentBanner->OnClick();
    OpenUrl(currentBanner->GameUrl);
    AnalyticsHub::Instance().HouseBanners().LogBannerClick(currentBanner->AdsId);
}

// Reached by virtual dispatch from both the list overload and paging. A banner of another type, or
// one that needs no update, leaves the panel's state untouched.
void ForceUpdateCloudBannerItemController::Show(const std::shared_ptr<CloudAdsBanner>& banner) {
    if (!banner) return;
    const auto* update = dynamic_cast<const ForceUpdateInfo*>(banner.get());
    if (update && update->NeedsUpdate()) CloudAdsBannerItemController::Show(banner);
}

} // namespace game
