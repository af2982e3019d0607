/*
 * Records a date per asset name and answers whether that date is more than a given number of hours
 * old. SetCacheTime and IsExpired both go through KeyFor and both use UTC; changing just one of
 * them would lose or shift the dates already stored.
 */
#include "game/core/stores/AssetCacheTimeData.h"

#include "engine/debug/Log.h"
#include "engine/time/WallClock.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/StoredDate.h"
#include "game/core/text/TextUtil.h"

namespace game {

// Names that sanitise to the same text share one date.
std::string AssetCacheTimeData::KeyFor(std::string_view name) {
    return "CachedAssetDataKey/" + TextUtil::SanitizeFileName(name);
}

void AssetCacheTimeData::SetCacheTime(TimePoint time, std::string_view name) {
    SetValue(KeyFor(name), StoredDate::ToCacheText(time, StoredDate::Zone::Utc));
}

bool AssetCacheTimeData::IsExpired(std::string_view name, int hours) const {
    const std::string stored = GetValue<std::string>(KeyFor(name), {});
    if (stored.empty()) return true;
    const auto time = StoredDate::FromCacheText(stored, StoredDate::Zone::Utc);
    if (!time) {
        ENGINE_LOG_WARN("cache date '{}' of {} cannot be read; counted as expired", stored, name);
        return true;
    }
    const double age = StoredDate::HoursBetween(*time, engine::WallClock::Now());
    ENGINE_LOG_DEBUG("Cache asset time: {}, {}", stored, age);
    // Strictly greater: with hours at 24, an age of 24.0 is still fresh and 24.1 is expired.
    return age > hours;
}

bool AssetCacheTimeData::IsExpired(std::string_view name) const {
    return IsExpired(name, GameConfig::NUM_HOURS_EXPIRY_SONG);
}

} // namespace game
