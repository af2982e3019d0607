#pragma once
// The house-banner list as the backend sends it and as it is cached in the preference store. Only
// the stored form lives here; turning raw banners into the panels' banner kinds belongs to the
// banner screens.

#include "engine/res/FieldsFwd.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace game {

/// One banner as sent by the backend.
struct RawCloudAdsBanner {
    /// Banner id, reported in views and clicks.
    std::string id;
    /// The banner's kind ("home-fullscreen", "home-banner", "support", "force-update").
    std::string adsId;
    /// Caption, with escape sequences still in it.
    std::string text;
    /// Address opened on a tap.
    std::string url;
    /// Background picture; empty for none.
    std::string bgUrl;
    /// Icon picture.
    std::string imageUrl;
    /// For "force-update": the first entry is the package the notice is for.
    std::vector<std::string> gamePackageIds;
    /// For "force-update": the version the notice asks for.
    std::string gameVersion;

    /// The data fields, under their own names in this order.
    static void describe(engine::res::Fields<RawCloudAdsBanner>& f);
};

/// The cached banner list.
struct CloudAdsBannerCollection {
    /// A new list, saved now.
    CloudAdsBannerCollection();
    /// An empty list that always counts as expired: what the cache answers when it holds no usable
    /// list, so that a fresh one is fetched.
    static CloudAdsBannerCollection ExpiredPlaceholder();

    /// All banners.
    std::vector<RawCloudAdsBanner> banners;
    /// Carried through to the cache.
    std::vector<std::string> bannerOrders;
    /// Local date and time the list was received, ISO-8601 with its offset (older lists: culture forms).
    std::string savedDate;
    /// Set on the placeholder only; not stored.
    bool alwaysExpired = false;

    /// The placeholder always; otherwise false without a saved date, true (logged) when the date
    /// cannot be read, else whether GameConfig::CLOUD_ADS_BANNER_EXPIRY_HOURS have passed since it.
    bool Expired() const;

    /// The data fields: "banners", "bannerOrders", "savedDate" (alwaysExpired is not stored).
    static void describe(engine::res::Fields<CloudAdsBannerCollection>& f);
};

/// JSON form of a banner: its fields under their own names.
void to_json(nlohmann::ordered_json& j, const RawCloudAdsBanner& banner);
/// Reads a banner forgivingly: missing or mistyped members keep their defaults.
void from_json(const nlohmann::json& j, RawCloudAdsBanner& banner);
/// JSON form of the list: "banners", "bannerOrders", "savedDate".
void to_json(nlohmann::ordered_json& j, const CloudAdsBannerCollection& collection);
/// Reads the list; a missing "savedDate" keeps the time of arrival. Entries that are not objects are
/// skipped.
void from_json(const nlohmann::json& j, CloudAdsBannerCollection& collection);

} // namespace game
