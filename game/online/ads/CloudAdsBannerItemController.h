#pragma once
// One house-banner panel of the home screen: it shows one banner of its list at a time (caption,
// icon, background), pages through the others with its next and previous buttons, reports each
// banner shown and each tap to the backend, and opens the banner's address on a tap.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/online/ads/CloudAdsBanner.h"
#include "game/online/ads/ImageLoader.h"

#include <memory>
#include <string>

namespace game {

/// A house-banner panel.
class CloudAdsBannerItemController : public engine::Component {
public:
    ENGINE_COMPONENT(CloudAdsBannerItemController)

    /// Folder of the cached pictures in the data folder.
    static constexpr const char* CacheImageFolder = "CloudBannerImage";

    engine::Ref<ImageLoader> iconLoader;
    /// May be none.
    engine::Ref<ImageLoader> backgroundLoader;
    /// May be none.
    engine::Ref<engine::ui::Text> content;
    engine::Ref<engine::ui::Button> btnNext;
    engine::Ref<engine::ui::Button> btnPrev;
    CloudAdsBanners shownBanners;
    std::shared_ptr<CloudAdsBanner> currentBanner;
    int index = 0;

    void Start() override;
    /// Keeps the list and shows its first banner.
    virtual void Show(const CloudAdsBanners& list);
    /// Shows one banner.
    virtual void Show(const std::shared_ptr<CloudAdsBanner>& banner);
    /// The panel was tapped.
    void OnClick();
    /// Pages forward and reports the banner now shown.
    void Next();
    /// Pages back (from the first banner to the last) and reports the banner now shown.
    void Prev();

protected:
    /// The cache path of one of the banner's pictures, or empty (no copy kept) when its id is not a
    /// safe folder name.
    static std::string CachePath(const CloudAdsBanner& banner, const char* picture);

private:
    void ShowCurrent();
};

/// The full-screen promotion panel.
class FullscreenAdsBannerItemController : public CloudAdsBannerItemController {
public:
    ENGINE_COMPONENT(FullscreenAdsBannerItemController)
};

/// The home banner panel.
class HomeAdsBannerItemController : public CloudAdsBannerItemController {
public:
    ENGINE_COMPONENT(HomeAdsBannerItemController)
};

/// The support notice panel.
class SupportAdsBannerItemController : public CloudAdsBannerItemController {
public:
    ENGINE_COMPONENT(SupportAdsBannerItemController)
};

/// The panel of the force-update notice: it shows a banner only while it asks this app for a
/// newer version.
class ForceUpdateCloudBannerItemController : public CloudAdsBannerItemController {
public:
    ENGINE_COMPONENT(ForceUpdateCloudBannerItemController)
    using CloudAdsBannerItemController::Show;
    void Show(const std::shared_ptr<CloudAdsBanner>& banner) override;
};

/// Sends one view report for the ids (joined with ","); nothing when none is left after dropping
/// the empty ones.
void ReportBannersViewed(const std::vector<std::string>& ids);

} // namespace game
