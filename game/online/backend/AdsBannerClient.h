#pragma once
// The house-ad banner list and its click and view reports. Base address: the functions host +
// "/adsBanners"; header "cloudToken" with the shared token.
#include "game/core/services/CloudAdsBannerCollection.h"
#include "game/online/backend/BackendClientBase.h"
#include "game/online/backend/BackendMessages.h"

namespace game {

/// The ad-banner client.
class AdsBannerClient : public BackendClientBase {
public:
    using BackendClientBase::BackendClientBase;
    /// GET the base address with the query "gamePackageId", "os".
    void GetBanners(std::function<void(const CloudAdsBannerCollection&)> onSuccess,
                    std::function<void()> onFailed);
    /// POST base + "/click"; no callbacks.
    void OnAdsBannerClicked(const OnAdsBannerClickedRequest& request);
    /// POST base + "/view"; no callbacks.
    void OnAdsBannerViewed(const OnAdsBannerViewedRequest& request);
    /// The functions host + "/adsBanners".
    static std::string BaseAddress();
};

} // namespace game
