/*
 * Converts between the message structs and JSON. Requests fill in their identity when constructed
 * and are written in a fixed key order by ToJson. Answers start from their defaults, which
 * FromJson overwrites only with values of the right type, so a parser fails only when the answer
 * is no object.
 */
#include "game/online/backend/BackendMessages.h"

#include "engine/services/DeviceInfo.h"
#include "game/core/config/GameConfig.h"

namespace game {
namespace {
// Handles bool and string fields only; a field of another type needs its own branch. A null or
// mistyped value leaves the default: "success": "true" is a string, so success stays false.
template <class T>
void Read(const nlohmann::json& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) field = it->get<bool>();
    } else {
        if (it->is_string()) field = it->get<std::string>();
    }
}

std::string DeviceId() {
    return engine::services::DeviceInfo::UniqueIdentifier();
}
} // namespace

ExtendedRequest::ExtendedRequest() : deviceId(DeviceId()), gamePackageId(GameConfig::APPLICATION_ID) {}

nlohmann::ordered_json ExtendedRequest::ToJson() const {
    return {{"deviceId", deviceId}, {"gamePackageId", gamePackageId}, {"os", os}};
}

std::optional<GeneralResponse> GeneralResponse::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    GeneralResponse r;
    Read(json, "success", r.success);
    return r;
}

std::optional<GetUserInformationResponse> GetUserInformationResponse::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    GetUserInformationResponse r;
    Read(json, "email", r.email);
    Read(json, "subscribed", r.subscribed);
    return r;
}

// The device identifier serves as the user id here.
Feedback::Feedback() : userId(DeviceId()), gamePackageId(GameConfig::APPLICATION_ID) {}

nlohmann::ordered_json Feedback::ToJson() const {
    return {{"userId", userId},
            {"type", type},
            {"gamePackageId", gamePackageId},
            {"email", email},
            {"content", content}};
}

nlohmann::ordered_json SendFeedbackRequest::ToJson() const {
    // The outer braces hold one key and value pair, which makes an object; without them the result
    // would be a two-element array.
    return {{"feedback", feedback.ToJson()}};
}

std::optional<SendFeedbackResponse> SendFeedbackResponse::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    SendFeedbackResponse r;
    Read(json, "success", r.success);
    Read(json, "id", r.id);
    Read(json, "message", r.message);
    return r;
}

nlohmann::ordered_json FollowUsRequest::ToJson() const {
    // Hides the base method, which is not virtual: called through an ExtendedRequest reference,
    // the result would lack "email".
    auto j = ExtendedRequest::ToJson();
    j["email"] = email;
    return j;
}

std::optional<FollowUsResponse> FollowUsResponse::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    FollowUsResponse r;
    Read(json, "success", r.success);
    Read(json, "subscribed", r.subscribed);
    return r;
}

OnAdsBannerClickedRequest::OnAdsBannerClickedRequest() : gamePackageId(GameConfig::APPLICATION_ID) {}

nlohmann::ordered_json OnAdsBannerClickedRequest::ToJson() const {
    return {{"bannerId", bannerId}, {"gamePackageId", gamePackageId}, {"os", os}};
}

OnAdsBannerViewedRequest::OnAdsBannerViewedRequest() : gamePackageId(GameConfig::APPLICATION_ID) {}

nlohmann::ordered_json OnAdsBannerViewedRequest::ToJson() const {
    // The ids go out as one string, such as "3,7", not as a JSON array.
    return {{"rawBannerIds", rawBannerIds}, {"gamePackageId", gamePackageId}, {"os", os}};
}

nlohmann::ordered_json PostGameModeScoreRequest::ToJson() const {
    return {
        {"gameModeName", gameModeName},
        {"gameMode", gameMode},
        {"player", {{"name", playerName}, {"playerId", playerId}, {"gamePackageId", playerGamePackageId}}},
        {"score", score}};
}

} // namespace game
