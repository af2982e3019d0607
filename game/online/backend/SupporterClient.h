#pragma once
// User information, feedback, the follow-us e-mail and subscriptions. Base address: the functions
// host + "/supporter"; header "cloudToken" with the supporter token.
#include "game/online/backend/BackendClientBase.h"
#include "game/online/backend/BackendMessages.h"

namespace game {

/// The supporter client.
class SupporterClient : public BackendClientBase {
public:
    using BackendClientBase::BackendClientBase;
    /// GET base + "/user-information" with the query "os", "deviceId", "gamePackageId".
    void GetUserInformation(std::function<void(const GetUserInformationResponse&)> onSuccess,
                            std::function<void()> onFailed);
    /// POST base + "/feedback".
    void SendFeedback(const SendFeedbackRequest& request,
                      std::function<void(const SendFeedbackResponse&)> onSuccess,
                      std::function<void()> onFailed);
    /// POST base + "/follow-us".
    void FollowUs(const FollowUsRequest& request, std::function<void(const FollowUsResponse&)> onSuccess,
                  std::function<void()> onFailed);
    /// POST base + "/subscribe".
    void Subscribe(std::function<void(const GeneralResponse&)> onSuccess, std::function<void()> onFailed);
    /// POST base + "/unsubscribe".
    void Unsubscribe(std::function<void(const GeneralResponse&)> onSuccess, std::function<void()> onFailed);
    /// The functions host + "/supporter".
    static std::string BaseAddress();

private:
    TextPairs Headers() const;
};

} // namespace game
