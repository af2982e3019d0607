/*
 * Both forms take the same path: read the fields, stop at the first failed check with a toast,
 * then send through the supporter client. Success, refusal and no answer all end in one handler
 * per form, where an empty optional stands for no answer. When backend calls are switched off,
 * that handler is called directly, so the player sees the same toast as after a failed send. Only
 * a successful answer hides the form.
 */
#include "game/screens/popups/SupportForms.h"

#include "engine/core/GameObject.h"
#include "game/core/text/EmailAddress.h"
#include "game/online/backend/ApplicationClient.h"
#include "game/online/backend/BackendClientBase.h"
#include "game/presentation/Toast.h"

namespace game {
namespace {
// An unset field reads as empty text, so a missing message field gets the same toast as one left
// blank.
std::string Text(const engine::Ref<engine::ui::InputField>& field) {
    return field ? field->text() : std::string();
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Feedback

void SubmitFeedbackUI::Start() {
    // The position in this list is what gets sent as the feedback type: "Bug" goes out as 1.
    // Reordering the entries changes the meaning of the number.
    feedbackTypeOptions = {"Others", "Bug", "NewFeature"};
    ShowType();
}

void SubmitFeedbackUI::ShowType() {
    // An index outside the options leaves the label as it was.
    if (engine::ui::Text* label = feedbackTypeLabel.Get())
        if (feedbackType >= 0 && static_cast<std::size_t>(feedbackType) < feedbackTypeOptions.size())
            label->SetText(feedbackTypeOptions[static_cast<std::size_t>(feedbackType)]);
}

void SubmitFeedbackUI::NextFeedbackType() {
    // The list is empty until Start fills it, and the modulo below would then divide by zero. With
    // three options, 2 steps to 3 % 3 = 0, back to the first.
    if (feedbackTypeOptions.empty()) return;
    feedbackType = (feedbackType + 1) % static_cast<int>(feedbackTypeOptions.size());
    ShowType();
}

void SubmitFeedbackUI::Show(const std::optional<GetUserInformationResponse>& userInfo) {
    gameObject()->SetActive(true);
    // Without a known e-mail the field keeps what it held.
    if (userInfo && !userInfo->email.empty() && emailInput) emailInput->SetText(userInfo->email);
}

void SubmitFeedbackUI::Hide() {
    gameObject()->SetActive(false);
}

void SubmitFeedbackUI::OnSubmitFeedback() {
    const std::string email = Text(emailInput);
    if (!IsValidEmail(email)) {
        ShowToast(SupportTexts::BAD_EMAIL);
        return;
    }
    const std::string content = Text(feedbackInput);
    if (content.empty()) {
        ShowToast(SupportTexts::NO_FEEDBACK);
        return;
    }
    if (!BackendClientBase::CallsEnabled()) {
        // Nothing would be sent and no answer would come: the player must hear it failed.
        OnFeedbackAnswer(std::nullopt);
        return;
    }
    SendFeedbackRequest request;
    request.feedback.type = feedbackType;
    request.feedback.content = content;
    request.feedback.email = email;
    // The answer may come after the form is gone, so the callbacks hold a ref and test it first.
    engine::Ref<SubmitFeedbackUI> self(this);
    ApplicationClient::Instance()->GetSupporterClient().SendFeedback(
        request,
        [self](const SendFeedbackResponse& answer) {
            if (self) self->OnFeedbackAnswer(answer);
        },
        [self] {
            if (self) self->OnFeedbackAnswer(std::nullopt);
        });
}

void SubmitFeedbackUI::OnFeedbackAnswer(const std::optional<SendFeedbackResponse>& answer) {
    if (!answer) {
        ShowToast(SupportTexts::FEEDBACK_FAILED);
    } else if (answer->success) {
        ENGINE_LOG_INFO("support: feedback sent");
        ShowToast(SupportTexts::SUCCESS);
        Hide();
    } else {
        // An empty explanation would rise as an empty toast.
        ShowToast(answer->message.empty() ? SupportTexts::SUBMIT_FAILED : answer->message);
    }
}

// ---------------------------------------------------------------------------------------------
// Follow-us e-mail

void SubmitEmailUI::Show(const std::optional<GetUserInformationResponse>& info) {
    // Kept beyond this call because OnSubmitEmail compares the typed address with it.
    userInfo = info;
    gameObject()->SetActive(true);
    if (userInfo && !userInfo->email.empty() && emailInput) emailInput->SetText(userInfo->email);
}

void SubmitEmailUI::Hide() {
    gameObject()->SetActive(false);
}

void SubmitEmailUI::OnSubmitEmail() {
    const std::string email = Text(emailInput);
    if (!IsValidEmail(email)) {
        ShowToast(SupportTexts::BAD_EMAIL);
        return;
    }
    // The comparison is exact, so a different letter case counts as a new address. Without user
    // information the check is skipped and the address is sent.
    if (userInfo && email == userInfo->email) {
        ShowToast(SupportTexts::ALREADY_SUBMITTED);
        return;
    }
    if (!BackendClientBase::CallsEnabled()) {
        OnEmailAnswer(std::nullopt);
        return;
    }
    FollowUsRequest request;
    request.email = email;
    engine::Ref<SubmitEmailUI> self(this);
    ApplicationClient::Instance()->GetSupporterClient().FollowUs(
        request,
        [self](const FollowUsResponse& answer) {
            if (self) self->OnEmailAnswer(answer);
        },
        [self] {
            if (self) self->OnEmailAnswer(std::nullopt);
        });
}

void SubmitEmailUI::OnEmailAnswer(const std::optional<FollowUsResponse>& answer) {
    // A refusal is no success: the address was not taken, so the form stays for another try.
    if (!answer || !answer->success) {
        ShowToast(SupportTexts::SUBMIT_FAILED);
        return;
    }
    ShowToast(SupportTexts::SUCCESS);
    Hide();
}

} // namespace game
