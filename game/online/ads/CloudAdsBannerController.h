#pragma once
// The home screen's house banners: once the remote configuration has loaded, takes the banner list
// from the cache, or fetches it when the cache has expired, and hands each of the four panels its
// banners. A list that arrives after the screen has gone is still cached, not shown.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/services/CloudAdsBannerCollection.h"
#include "game/online/ads/CloudAdsBannerItemController.h"

#include <memory>

namespace game {

/// House-banner controller of the home screen.
class CloudAdsBannerController : public engine::Component {
public:
    ENGINE_COMPONENT(CloudAdsBannerController)

    engine::Ref<CloudAdsBannerItemController> fullScreenAdsBanner;
    engine::Ref<CloudAdsBannerItemController> homeAdsBanner;
    engine::Ref<CloudAdsBannerItemController> supportAdsBanner;
    engine::Ref<CloudAdsBannerItemController> forceUpdateBanner;
    bool isStarted = false;
    /// Shared with a fetch in flight, which may answer after the controller is gone.
    std::shared_ptr<bool> isDestroyed = std::make_shared<bool>(false);

    void Update() override;
    void OnDestroy() override;
    /// Hands each panel its banners and reports the first banner of each shown group.
    void ShowCollection(const CloudAdsBannerCollection& collection);

private:
    void Load();
};

} // namespace game
