#pragma once
// The house banners the home panels show, made from the backend's raw entries: the entry's kind
// picks the class, and a collection hands each panel its banners with the ones the player has not
// tapped yet first.

#include "game/core/services/CloudAdsBannerCollection.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One house banner.
class CloudAdsBanner {
public:
    virtual ~CloudAdsBanner() = default;
    std::string Id;
    std::string AdsId;
    /// The caption with its escape sequences turned into characters.
    std::string Content;
    std::string GameUrl;
    std::string BackgroundUrl;
    std::string IconUrl;

    bool HasBackground() const { return !BackgroundUrl.empty(); }
    /// No click is recorded for the banner's id.
    bool IsNotClicked() const;
    /// Records the click and reports it to the backend.
    virtual void OnClick();

    /// The banner of the entry's kind ("home-banner", "home-fullscreen", "support", "force-update";
    /// any other kind is an EmptyBanner).
    static std::shared_ptr<CloudAdsBanner> FromRaw(const RawCloudAdsBanner& raw);
    /// The id as a cache folder name: itself when it is a plain file name (letters, digits, "_",
    /// "." and "-", not only dots), else empty, so that no id from a server can name another folder.
    static std::string SafeFolderName(std::string_view id);
};

class HomeAdsBanner : public CloudAdsBanner {};
class FullscreenAdsBanner : public CloudAdsBanner {};
class SupportAdsBanner : public CloudAdsBanner {};
class EmptyBanner : public CloudAdsBanner {};

/// A notice asking for a newer version of a package.
class ForceUpdateInfo : public CloudAdsBanner {
public:
    /// The version the notice asks for.
    std::string GameVersion;
    /// The package the notice is for.
    std::string PackageId;
    /// The notice is for this app and asks for a newer version than the one running.
    bool NeedsUpdate() const;
    /// Reports the click only: the notice stays until the app is updated.
    void OnClick() override;
};

/// Banner kinds of one list, in list order.
using CloudAdsBanners = std::vector<std::shared_ptr<CloudAdsBanner>>;

/// Every entry of the list as its banner.
CloudAdsBanners AllBanners(const CloudAdsBannerCollection& collection);

/// The banners of one kind: the untapped ones, then the tapped ones, each in list order.
template <class Kind>
CloudAdsBanners BannersOfType(const CloudAdsBannerCollection& collection) {
    CloudAdsBanners notClicked, clicked;
    for (auto& banner : AllBanners(collection)) {
        if (!dynamic_cast<Kind*>(banner.get())) continue;
        (banner->IsNotClicked() ? notClicked : clicked).push_back(banner);
    }
    notClicked.insert(notClicked.end(), clicked.begin(), clicked.end());
    return notClicked;
}

/// Turns escape sequences (\n, \t, \r, \", \\, \/, \uXXXX) into their characters. A sequence
/// that is not one of these stays as it was written.
std::string UnescapeBannerText(std::string_view text);

/// Compares dotted version numbers ("1.10.0" after "1.9.0"; missing parts count as 0): below 0
/// when `a` is older, 0 when equal, above 0 when newer. When either is not dotted numbers, texts
/// compare: 0 when equal, else 1.
int CompareVersions(std::string_view a, std::string_view b);

} // namespace game
