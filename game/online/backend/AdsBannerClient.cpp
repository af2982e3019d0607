/*
 * Talks to the banner endpoints of the backend: one GET for the list and two POSTs that report
 * clicks and views. Each call first checks that calls are enabled, then builds its address and
 * token header from the current settings and hands the request to SendRequest.
 */
#include "game/online/backend/AdsBannerClient.h"

#include "engine/debug/Log.h"
#include "game/core/config/GameConfig.h"
#include "game/online/backend/BackendSettings.h"

namespace game {
namespace {
// Gives the collection a static FromJson that can refuse its input: a JSON array or string yields
// none instead of an empty list.
struct BannerList {
    CloudAdsBannerCollection collection;
    static std::optional<BannerList> FromJson(const nlohmann::json& j) {
        if (!j.is_object()) return std::nullopt;
        BannerList list;
        from_json(j, list.collection);
        return list;
    }
};
} // namespace

// Built anew on each call, so a changed host takes effect with the next request.
std::string AdsBannerClient::BaseAddress() {
    return BackendSettings::Current().functionsHost + "/adsBanners";
}

void AdsBannerClient::GetBanners(std::function<void(const CloudAdsBannerCollection&)> onSuccess,
                                 std::function<void()> onFailed) {
    // Neither callback runs when calls are off.
    if (!CallsEnabled()) return;
    TextPairs query{{"gamePackageId", std::string(GameConfig::APPLICATION_ID)}, {"os", "android"}};
    SendRequest<BannerList>(
        http().Get(BaseAddress(), {{"cloudToken", BackendSettings::Current().sharedToken}}, query),
        "adsBanners GET",
        [onSuccess = std::move(onSuccess)](const BannerList& list) {
            if (onSuccess) onSuccess(list.collection);
        },
        std::move(onFailed));
}

void AdsBannerClient::OnAdsBannerClicked(const OnAdsBannerClickedRequest& request) {
    if (!CallsEnabled()) return;
    // Sent without callbacks, so the caller never learns whether the report arrived.
    SendRequest<GeneralResponse>(http().Post(BaseAddress() + "/click", request.ToJson(),
                                             {{"cloudToken", BackendSettings::Current().sharedToken}}),
                                 "adsBanners POST /click", nullptr, nullptr);
}

void AdsBannerClient::OnAdsBannerViewed(const OnAdsBannerViewedRequest& request) {
    if (!CallsEnabled()) return;
    // Logged after the check, so a line here means that calls were enabled.
    ENGINE_LOG_INFO("VIEW: {}", request.ToJson().dump());
    SendRequest<GeneralResponse>(http().Post(BaseAddress() + "/view", request.ToJson(),
                                             {{"cloudToken", BackendSettings::Current().sharedToken}}),
                                 "adsBanners POST /view", nullptr, nullptr);
}

} // namespace game
