#pragma once
// The ad unit ids, one per kind. The packaged values are the house provider's units; a remote
// value that is not empty replaces its field, and every request reads the ids at the moment it is
// made, so an id that arrives later is in force from the next request on.

#include <string>

namespace game {

/// Ad unit ids.
struct AdsData {
    std::string admob_banner_id = "house-banner";
    std::string admob_full_video_id = "house-interstitial";
    std::string admob_reward_video_id = "house-rewarded";
    std::string admob_reward_full_id = "house-rewarded-interstitial";
    std::string admob_app_open_ad_id = "house-app-open";

    /// The ids in force: the packaged ones with every non-empty remote override ("ADSBANNER",
    /// "ADSFULLID", "ADSREWARD", "ADSREFULL", "ADSOPENID") over them, from the first access on.
    static const AdsData& Instance();
};

} // namespace game
