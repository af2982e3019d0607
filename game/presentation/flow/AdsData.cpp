/*
 * Rebuilds one shared set of ids from GameConfig on each call to Instance(), and returns the same
 * object every time.
 */
#include "game/presentation/flow/AdsData.h"

#include "game/core/config/GameConfig.h"

namespace game {

const AdsData& AdsData::Instance() {
    static AdsData held;
    // The packaged ids stay in `packaged`, so an override that is later emptied falls back.
    static const AdsData packaged;
    auto apply = [](std::string& field, const std::string& override, const std::string& fallback) {
        field = override.empty() ? fallback : override;
    };
    // Runs on every call, not only the first. A kept reference therefore sees new values after a
    // later call, while a copy stays as it was.
    apply(held.admob_banner_id, GameConfig::ADS_BANNER_ID, packaged.admob_banner_id);
    apply(held.admob_full_video_id, GameConfig::ADS_INTERSTITIAL_ID, packaged.admob_full_video_id);
    apply(held.admob_reward_video_id, GameConfig::ADS_REWARDED_ID, packaged.admob_reward_video_id);
    apply(held.admob_reward_full_id, GameConfig::ADS_REWARDED_INTERSTITIAL_ID, packaged.admob_reward_full_id);
    apply(held.admob_app_open_ad_id, GameConfig::ADS_APP_OPEN_ID, packaged.admob_app_open_ad_id);
    return held;
}

} // namespace game
