#pragma once
// The messages of the backend: requests are written as JSON objects whose keys are their field
// names; answers are read by field name, with absent or mistyped keys keeping their defaults.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace game {

/// Identity of this installation, carried by the requests that need it.
struct ExtendedRequest {
    std::string deviceId;
    std::string gamePackageId;
    std::string os = "android";
    /// Filled with the device's identifier and the package identifier.
    ExtendedRequest();
    /// "deviceId", "gamePackageId", "os".
    nlohmann::ordered_json ToJson() const;
};

/// An answer that reports an outcome.
struct GeneralResponse {
    bool success = false;
    bool Success() const { return success; }
    static std::optional<GeneralResponse> FromJson(const nlohmann::json& json);
};

/// The user's information request (sent as a query).
struct GetUserInformationRequest : ExtendedRequest {};
/// The user's stored e-mail and subscription.
struct GetUserInformationResponse {
    std::string email;
    bool subscribed = false;
    const std::string& Email() const { return email; }
    bool Subscribed() const { return subscribed; }
    static std::optional<GetUserInformationResponse> FromJson(const nlohmann::json& json);
};

/// Kinds of feedback; sent as the number.
enum class FeedbackType { Others = 0, Bug = 1, NewFeature = 2 };

/// One piece of feedback from the form.
struct Feedback {
    std::string userId;
    int type = 0;
    std::string gamePackageId;
    std::string email;
    std::string content;
    /// Filled with the device's identifier and the package identifier.
    Feedback();
    FeedbackType Type() const { return static_cast<FeedbackType>(type); }
    void SetType(FeedbackType value) { type = static_cast<int>(value); }
    nlohmann::ordered_json ToJson() const;
};

/// The feedback request.
struct SendFeedbackRequest {
    Feedback feedback;
    nlohmann::ordered_json ToJson() const;
};
/// The answer to feedback.
struct SendFeedbackResponse : GeneralResponse {
    std::string id;
    std::string message;
    const std::string& FeedbackId() const { return id; }
    const std::string& Message() const { return message; }
    static std::optional<SendFeedbackResponse> FromJson(const nlohmann::json& json);
};

/// The follow-us request with the e-mail address to subscribe.
struct FollowUsRequest : ExtendedRequest {
    std::string email;
    nlohmann::ordered_json ToJson() const;
};
/// The answer to follow-us.
struct FollowUsResponse : GeneralResponse {
    bool subscribed = false;
    bool Subscribed() const { return subscribed; }
    static std::optional<FollowUsResponse> FromJson(const nlohmann::json& json);
};

struct SubscribeRequest : ExtendedRequest {};
struct UnsubscribeRequest : ExtendedRequest {};

/// A click on a house-ad banner.
struct OnAdsBannerClickedRequest {
    std::string bannerId;
    std::string gamePackageId;
    std::string os = "android";
    OnAdsBannerClickedRequest();
    nlohmann::ordered_json ToJson() const;
};
/// Views of house-ad banners; several ids are joined with ",".
struct OnAdsBannerViewedRequest {
    std::string rawBannerIds;
    std::string gamePackageId;
    std::string os = "android";
    OnAdsBannerViewedRequest();
    nlohmann::ordered_json ToJson() const;
};

/// A mode's top list request (sent as a query ending with "gameModeName").
struct GetGameModeLeaderboardRequest : ExtendedRequest {
    std::string gameModeName;
};
/// A score to post for a mode.
struct PostGameModeScoreRequest {
    std::string gameModeName;
    int gameMode = 0;
    std::string playerName;
    std::string playerId;
    std::string playerGamePackageId;
    long long score = 0;
    /// "gameModeName", "gameMode", "player" {"name", "playerId", "gamePackageId"}, "score".
    nlohmann::ordered_json ToJson() const;
};

} // namespace game
