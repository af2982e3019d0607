#pragma once
// When each downloaded file (pictures, cached data) was stored, so the downloaders know when to fetch
// it again. Times are UTC in "MM/dd/yyyy HH:mm", keyed by the asset name with everything but
// letters, digits, "_" and "." removed.

#include "game/core/stores/PrefsStore.h"

#include <chrono>
#include <string>
#include <string_view>

namespace game {

/// Asset cache dates section of the player data.
class AssetCacheTimeData : public PrefsStore {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// "CachedAssetDataKey/" + the sanitised name.
    static std::string KeyFor(std::string_view name);
    /// Records when the asset was stored (callers pass the current time).
    void SetCacheTime(TimePoint time, std::string_view name);
    /// True when the asset was never stored, its date cannot be read, or more than `hours` hours have
    /// passed since it was stored.
    bool IsExpired(std::string_view name, int hours) const;
    /// IsExpired with GameConfig::NUM_HOURS_EXPIRY_SONG.
    bool IsExpired(std::string_view name) const;
};

} // namespace game
