/*
 * Polls each frame until the remote configuration reports itself loaded, then makes a single
 * attempt to obtain the banner list. The cached route shows its list at once, while the fetched
 * route comes back later through a callback; both meet in ShowCollection, which sorts the list by
 * banner type. The flag behind isDestroyed is shared with that callback, so it can still be read
 * once this component no longer exists.
 */
#include "game/online/ads/CloudAdsBannerController.h"

#include "engine/debug/Log.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/RemoteConfig.h"
#include "game/core/stores/AdsBannerStore.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/online/backend/AdsBannerClient.h"
#include "game/online/backend/ApplicationClient.h"

namespace game {

void CloudAdsBannerController::Update() {
    if (isStarted) return;
    const RemoteConfig* remote = RemoteConfig::ins.Get();
    if (!remote || !remote->isLoad) return;
    // Set before Load, so the attempt is made once even when a switch turns it away or the fetch
    // fails.
    isStarted = true;
    Load();
}

void CloudAdsBannerController::OnDestroy() {
    *isDestroyed = true;
}

void CloudAdsBannerController::Load() {
    // These switches gate the cached list as well as the fetch: with backend calls off, nothing is
    // shown from the cache either.
    if (GameConfig::USE_NEW_ADS_BANNER >= 1 || GameConfig::IS_SHOW_ADS_POPUP <= 0 ||
        GameConfig::IS_CALL_API_REQUEST <= 0)
        return;
    const CloudAdsBannerCollection cached = PlayerDataSections::Instance().GetBannerAdsData().LoadBanners();
    if (!cached.Expired()) {
        ENGINE_LOG_INFO("LOAD BANNER FROM CACHE");
        ShowCollection(cached);
        return;
    }
    engine::Ref<CloudAdsBannerController> self(this);
    // Copied into the callback by value; reading the member through this would touch a component
    // that may be gone by then.
    std::shared_ptr<bool> gone = isDestroyed;
    ApplicationClient::Instance()->GetAdsBannerClient().GetBanners(
        [self, gone](const CloudAdsBannerCollection& received) {
            if (!*gone)
                if (CloudAdsBannerController* c = self.Get()) c->ShowCollection(received);
            // Outside the check above, so the next visit can use the list even if this screen
            // closed first.
            PlayerDataSections::Instance().GetBannerAdsData().SaveBanners(received);
        },
        [] { ENGINE_LOG_ERROR("Could not get banner"); });
}

void CloudAdsBannerController::ShowCollection(const CloudAdsBannerCollection& collection) {
    if (*isDestroyed) return;
    const auto full = BannersOfType<FullscreenAdsBanner>(collection);
    const auto home = BannersOfType<HomeAdsBanner>(collection);
    const auto support = BannersOfType<SupportAdsBanner>(collection);
    const auto update = BannersOfType<ForceUpdateInfo>(collection);
    const bool fullOn = GameConfig::CLOUD_ADS_BANNER_FULLSCREEN_ENABLE > 0;
    // A panel with no banners of its type, or no reference set, is left as it is rather than
    // called with an empty list.
    if (!full.empty() && fullOn && fullScreenAdsBanner) fullScreenAdsBanner->Show(full);
    if (!home.empty() && homeAdsBanner) homeAdsBanner->Show(home);
    if (!support.empty() && supportAdsBanner) supportAdsBanner->Show(support);
    if (!update.empty() && forceUpdateBanner) forceUpdateBanner->Show(update);

    std::vector<std::string> viewed;
    // Only the first id of a group counts, because a panel opens at index 0; later ones are
    // reported as the player pages. Home banners A and B with support banner C give the list A, C.
    for (const auto* group : {&full, &home, &support})
        if (!group->empty()) viewed.push_back(group->front()->Id);
    if (!update.empty()) {
        const auto* info = dynamic_cast<const ForceUpdateInfo*>(update.front().get());
        // Uses the same condition as the force-update panel, so a notice that the panel declines
        // to show is not reported as viewed.
        if (info && info->NeedsUpdate()) viewed.push_back(info->Id);
    }
    ReportBannersViewed(viewed);
}

} // namespace game
