#include "game/core/services/CloudAdsBannerCollection.h"

#include "engine/debug/Log.h"
#include "engine/time/WallClock.h"
#include "game/core/config/GameConfig.h"
#include "game/core/records/JsonFields.h"
#include "game/core/stores/StoredDate.h"
#include "game/core/text/TextUtil.h"

#include <nlohmann/json.hpp>

namespace game {

CloudAdsBannerCollection::CloudAdsBannerCollection()
    : savedDate(TextUtil::DateToText(engine::WallClock::Now())) {}

CloudAdsBannerCollection CloudAdsBannerCollection::ExpiredPlaceholder() {
    CloudAdsBannerCollection placeholder;
    placeholder.alwaysExpired = true;
    return placeholder;
}

bool CloudAdsBannerCollection::Expired() const {
    if (alwaysExpired) return true;
    if (savedDate.empty()) return false;
    // The date is in TextUtil::DateToText's form; StoredDate reads it too, and keeps a stale year such
    // as 0001 within the clock's range.
    const auto saved = StoredDate::FromText(savedDate);
    if (!saved) {
        ENGINE_LOG_ERROR("Invalid parse date");
        return true;
    }
    const double hours = StoredDate::HoursBetween(*saved, engine::WallClock::Now());
    ENGINE_LOG_DEBUG("Saved date: {} hours ago {} CLOUD ADS HOURS EXPIRED : {}", savedDate, hours,
                     GameConfig::CLOUD_ADS_BANNER_EXPIRY_HOURS);
    return hours >= GameConfig::CLOUD_ADS_BANNER_EXPIRY_HOURS;
}

void to_json(nlohmann::ordered_json& j, const RawCloudAdsBanner& b) {
    j = nlohmann::ordered_json{{"id", b.id},
                               {"adsId", b.adsId},
                               {"text", b.text},
                               {"url", b.url},
                               {"bgUrl", b.bgUrl},
                               {"imageUrl", b.imageUrl},
                               {"gamePackageIds", b.gamePackageIds},
                               {"gameVersion", b.gameVersion}};
}

void from_json(const nlohmann::json& j, RawCloudAdsBanner& b) {
    ReadJsonField(j, "id", b.id, "banner");
    ReadJsonField(j, "adsId", b.adsId, "banner");
    ReadJsonField(j, "text", b.text, "banner");
    ReadJsonField(j, "url", b.url, "banner");
    ReadJsonField(j, "bgUrl", b.bgUrl, "banner");
    ReadJsonField(j, "imageUrl", b.imageUrl, "banner");
    ReadJsonField(j, "gamePackageIds", b.gamePackageIds, "banner");
    ReadJsonField(j, "gameVersion", b.gameVersion, "banner");
}

void to_json(nlohmann::ordered_json& j, const CloudAdsBannerCollection& c) {
    nlohmann::ordered_json banners = nlohmann::ordered_json::array();
    for (const RawCloudAdsBanner& banner : c.banners) banners.push_back(banner);
    j = nlohmann::ordered_json{
        {"banners", std::move(banners)}, {"bannerOrders", c.bannerOrders}, {"savedDate", c.savedDate}};
}

void from_json(const nlohmann::json& j, CloudAdsBannerCollection& c) {
    if (const nlohmann::json* banners = JsonMember(j, "banners")) {
        if (banners->is_array()) {
            for (const nlohmann::json& entry : *banners) {
                if (!entry.is_object()) continue;
                RawCloudAdsBanner banner;
                from_json(entry, banner);
                c.banners.push_back(std::move(banner));
            }
        } else {
            ENGINE_LOG_WARN("banner list: 'banners' is not a list");
        }
    }
    ReadJsonField(j, "bannerOrders", c.bannerOrders, "banner list");
    ReadJsonField(j, "savedDate", c.savedDate, "banner list");
}

} // namespace game
