/*
 * Decides whether a cached banner list is still fresh and maps banners and lists to and from JSON.
 * A list is stamped with the current time when it is constructed, and reading JSON then overwrites
 * that stamp if a saved date is present. Expired later compares the stamp with the wall clock,
 * unless the placeholder flag settles the answer first.
 */
#include "game/core/services/CloudAdsBannerCollection.h"

#include "engine/debug/Log.h"
#include "engine/time/WallClock.h"
#include "game/core/config/GameConfig.h"
#include "game/core/records/ForgivingFields.h"
#include "game/core/stores/StoredDate.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {
// Entries that are not objects are passed over without a word; a list that is not one is reported.
struct BannerListRules {
    static constexpr const char* NOT_A_LIST = "{0}: '{1}' is not a list";
    static constexpr const char* NOT_AN_OBJECT = nullptr;
    // A new collection starts without banners, so there are no default entries for a list to
    // replace.
    static constexpr bool REPLACES = false;
};
} // namespace

CloudAdsBannerCollection::CloudAdsBannerCollection()
    : savedDate(StoredDate::ToIsoText(engine::WallClock::Now())) {}

CloudAdsBannerCollection CloudAdsBannerCollection::ExpiredPlaceholder() {
    CloudAdsBannerCollection placeholder;
    placeholder.alwaysExpired = true;
    return placeholder;
}

bool CloudAdsBannerCollection::Expired() const {
    // Must come before the date checks: the placeholder's constructor also stamped it with the
    // current time, so by date alone it would look fresh.
    if (alwaysExpired) return true;
    if (savedDate.empty()) return false;
    // Written as ISO with its offset, which reads back the same in any locale; StoredDate also reads
    // the older culture forms of cached lists, and keeps a stale year such as 0001 within range.
    const auto saved = StoredDate::FromText(savedDate);
    // An unreadable date counts as expired, while an empty one above does not.
    if (!saved) {
        ENGINE_LOG_ERROR("Invalid parse date");
        return true;
    }
    const double hours = StoredDate::HoursBetween(*saved, engine::WallClock::Now());
    ENGINE_LOG_DEBUG("Saved date: {} hours ago {} CLOUD ADS HOURS EXPIRED : {}", savedDate, hours,
                     GameConfig::CLOUD_ADS_BANNER_EXPIRY_HOURS);
    // The limit itself counts as expired: with a limit of 24, a list saved exactly 24 hours ago is
    // out of date.
    return hours >= GameConfig::CLOUD_ADS_BANNER_EXPIRY_HOURS;
}

void RawCloudAdsBanner::describe(engine::res::Fields<RawCloudAdsBanner>& f) {
    ForgivingFields(f)
        .Field("id", &RawCloudAdsBanner::id)
        .Field("adsId", &RawCloudAdsBanner::adsId)
        .Field("text", &RawCloudAdsBanner::text)
        .Field("url", &RawCloudAdsBanner::url)
        .Field("bgUrl", &RawCloudAdsBanner::bgUrl)
        .Field("imageUrl", &RawCloudAdsBanner::imageUrl)
        .Field("gamePackageIds", &RawCloudAdsBanner::gamePackageIds)
        .Field("gameVersion", &RawCloudAdsBanner::gameVersion);
}

// alwaysExpired is left out, so a placeholder that was stored and read back would be judged by its
// savedDate like an ordinary list.
void CloudAdsBannerCollection::describe(engine::res::Fields<CloudAdsBannerCollection>& f) {
    ForgivingFields(f)
        .FieldWith<RecordListField<RawCloudAdsBanner, BannerListRules>>("banners",
                                                                        &CloudAdsBannerCollection::banners)
        .Field("bannerOrders", &CloudAdsBannerCollection::bannerOrders)
        .Field("savedDate", &CloudAdsBannerCollection::savedDate);
}

void to_json(nlohmann::ordered_json& j, const RawCloudAdsBanner& b) {
    j = WriteRecord(b);
}

void from_json(const nlohmann::json& j, RawCloudAdsBanner& b) {
    ReadRecord(j, b, "banner");
}

void to_json(nlohmann::ordered_json& j, const CloudAdsBannerCollection& c) {
    j = WriteRecord(c);
}

void from_json(const nlohmann::json& j, CloudAdsBannerCollection& c) {
    ReadRecord(j, c, "banner list");
}

} // namespace game
