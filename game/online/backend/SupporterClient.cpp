/*
 * Sends the supporter service's calls: user information, feedback, follow, subscribe and
 * unsubscribe. Each method follows the same path: it stops if calls are disabled, builds a routine
 * from the base address and the token header, and passes it to SendRequest, which is told the
 * response type and given both callbacks. When calls are disabled, neither callback runs.
 */
#include "game/online/backend/SupporterClient.h"

#include "game/online/backend/BackendSettings.h"

namespace game {

std::string SupporterClient::BaseAddress() {
    return BackendSettings::Current().functionsHost + "/supporter";
}

// Uses the supporter token, not the shared one that the leaderboard sends under the same header
// name. It is read afresh for each call, so a change of settings applies from the next call.
TextPairs SupporterClient::Headers() const {
    return {{"cloudToken", BackendSettings::Current().supporterToken}};
}

void SupporterClient::GetUserInformation(std::function<void(const GetUserInformationResponse&)> onSuccess,
                                         std::function<void()> onFailed) {
    if (!CallsEnabled()) return;
    // The caller supplies no request, so the query takes its three values from a default-built
    // one.
    GetUserInformationRequest request;
    TextPairs query{
        {"os", request.os}, {"deviceId", request.deviceId}, {"gamePackageId", request.gamePackageId}};
    SendRequest<GetUserInformationResponse>(http().Get(BaseAddress() + "/user-information", Headers(), query),
                                            "supporter GET /user-information", std::move(onSuccess),
                                            std::move(onFailed));
}

// The caller's record is turned into JSON before this returns, so the request object need not
// outlive the call.
void SupporterClient::SendFeedback(const SendFeedbackRequest& request,
                                   std::function<void(const SendFeedbackResponse&)> onSuccess,
                                   std::function<void()> onFailed) {
    if (!CallsEnabled()) return;
    SendRequest<SendFeedbackResponse>(http().Post(BaseAddress() + "/feedback", request.ToJson(), Headers()),
                                      "supporter POST /feedback", std::move(onSuccess), std::move(onFailed));
}

void SupporterClient::FollowUs(const FollowUsRequest& request,
                               std::function<void(const FollowUsResponse&)> onSuccess,
                               std::function<void()> onFailed) {
    if (!CallsEnabled()) return;
    SendRequest<FollowUsResponse>(http().Post(BaseAddress() + "/follow-us", request.ToJson(), Headers()),
                                  "supporter POST /follow-us", std::move(onSuccess), std::move(onFailed));
}

void SupporterClient::Subscribe(std::function<void(const GeneralResponse&)> onSuccess,
                                std::function<void()> onFailed) {
    if (!CallsEnabled()) return;
    // The body comes from a default-built request, so the caller has nothing to pass but
    // callbacks. Unsubscribe works the same way with its own request type.
    SendRequest<GeneralResponse>(
        http().Post(BaseAddress() + "/subscribe", SubscribeRequest().ToJson(), Headers()),
        "supporter POST /subscribe", std::move(onSuccess), std::move(onFailed));
}

void SupporterClient::Unsubscribe(std::function<void(const GeneralResponse&)> onSuccess,
                                  std::function<void()> onFailed) {
    if (!CallsEnabled()) return;
    SendRequest<GeneralResponse>(
        http().Post(BaseAddress() + "/unsubscribe", UnsubscribeRequest().ToJson(), Headers()),
        "supporter POST /unsubscribe", std::move(onSuccess), std::move(onFailed));
}

} // namespace game
