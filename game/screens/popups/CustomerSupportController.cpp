/*
 * Fetches the user information once and makes both forms wait for it. Start and Show ask through
 * GetUserInformation, whose flags keep a second request from going out, and the ShowFormCor
 * coroutine waits for isUserInfoDone before it opens the chosen form. CustomerSupportButton works
 * apart from this and follows a configuration value.
 */
#include "game/screens/popups/CustomerSupportController.h"

#include "engine/core/GameObject.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/RemoteConfig.h"
#include "game/core/services/UrlOpener.h"
#include "game/online/backend/ApplicationClient.h"
#include "game/online/backend/BackendClientBase.h"
#include "game/presentation/flow/AlphaLoading.h"

namespace game {
namespace {
constexpr float FADE_SECONDS = 0.5f;
}

void CustomerSupportController::Start() {
    GetUserInformation();
}

// isAsking_ covers the time a request is under way and isUserInfoDone the time after it. A failure
// also counts as done, so waiting forms still open, with userInfo empty, and a later Show does not
// ask again.
void CustomerSupportController::GetUserInformation() {
    if (isUserInfoDone || isAsking_) return;
    if (!BackendClientBase::CallsEnabled()) {
        // Nothing would be sent and no answer come: the forms open with an empty e-mail.
        isUserInfoDone = true;
        return;
    }
    isAsking_ = true;
    engine::Ref<CustomerSupportController> self(this);
    ApplicationClient::Instance()->GetSupporterClient().GetUserInformation(
        [self](const GetUserInformationResponse& answer) {
            if (!self) return;
            self->userInfo = answer;
            self->isUserInfoDone = true;
            self->isAsking_ = false;
        },
        [self] {
            if (!self) return;
            self->isUserInfoDone = true;
            self->isAsking_ = false;
        });
}

engine::Routine CustomerSupportController::ShowFormCor(bool feedback) {
    AlphaLoading::Instance()->StartLoading(FADE_SECONDS);
    engine::Ref<CustomerSupportController> self(this);
    // Waits on the flag and not on userInfo, which stays empty after a failure and would hold the
    // overlay up forever.
    co_await engine::Until{[self] { return !self || self->isUserInfoDone; }};
    AlphaLoading::Instance()->EndLoading(FADE_SECONDS);
    if (feedback) {
        if (SubmitFeedbackUI* form = submitFeedbackUI.Get()) form->Show(userInfo);
    } else if (SubmitEmailUI* form = submitEmailUI.Get()) {
        form->Show(userInfo);
    }
}

void CustomerSupportController::ShowSubmitEmailScreen() {
    StartCoroutine(ShowFormCor(false));
}

void CustomerSupportController::ShowFeedbackScreen() {
    StartCoroutine(ShowFormCor(true));
}

void CustomerSupportController::OnClickDiscord() {
    OpenUrl(GameConfig::CUSTOMER_SUPPORT_DISCORD_URL);
}
void CustomerSupportController::OnClickFacebook() {
    OpenUrl(GameConfig::CUSTOMER_SUPPORT_FACEBOOK_URL);
}
void CustomerSupportController::OnClickTiktok() {
    OpenUrl(GameConfig::CUSTOMER_SUPPORT_TIKTOK_URL);
}
void CustomerSupportController::OnClickYoutube() {
    OpenUrl(GameConfig::CUSTOMER_SUPPORT_YOUTUBE_URL);
}

void CustomerSupportController::Show() {
    gameObject()->SetActive(true);
    // Does nothing if Start has already asked or the answer is in.
    GetUserInformation();
}

void CustomerSupportController::Hide() {
    // The forms are hidden too, so the next Show does not bring back one that was left open.
    if (SubmitEmailUI* form = submitEmailUI.Get()) form->Hide();
    if (SubmitFeedbackUI* form = submitFeedbackUI.Get()) form->Hide();
    gameObject()->SetActive(false);
}

void CustomerSupportButton::Start() {
    engine::Ref<CustomerSupportButton> self(this);
    if (RemoteConfig* config = RemoteConfig::ins.Get())
        connection_ = config->onRemoteConfigLoad.Connect([self] {
            if (self) self->gameObject()->SetActive(GameConfig::IS_CALL_API_REQUEST > 0);
        });
    // Applies the value known now; the listener above applies it again when the remote
    // configuration loads.
    gameObject()->SetActive(GameConfig::IS_CALL_API_REQUEST > 0);
}

void CustomerSupportButton::OnDestroy() {
    // The signal belongs to RemoteConfig, which can outlive this button, so the listener is taken
    // off here.
    if (RemoteConfig* config = RemoteConfig::ins.Get()) config->onRemoteConfigLoad.Disconnect(connection_);
}

} // namespace game
