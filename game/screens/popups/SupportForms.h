#pragma once
// The two forms of the support screen: feedback (an e-mail, a category and a message) and the
// follow-us e-mail. Each checks its e-mail by hand before sending; a failed send keeps the form
// open with its text so the player can send again. None of their toasts is translated.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/online/backend/BackendMessages.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// Texts the forms toast.
struct SupportTexts {
    static constexpr const char* BAD_EMAIL = "Please submit your correct email!";
    static constexpr const char* NO_FEEDBACK = "Please input your feedback!";
    static constexpr const char* SUCCESS = "Success!";
    static constexpr const char* FEEDBACK_FAILED = "Submit feedback failed, please try again!";
    static constexpr const char* SUBMIT_FAILED = "Submit failed, please try again!";
    static constexpr const char* ALREADY_SUBMITTED = "Your email is already submitted";
};

/// The feedback form.
class SubmitFeedbackUI : public engine::Component {
public:
    ENGINE_COMPONENT(SubmitFeedbackUI)

    engine::Ref<engine::ui::InputField> emailInput, feedbackInput;
    /// The chosen category (an index of feedbackTypeOptions) and the label that shows it.
    int feedbackType = 0;
    engine::Ref<engine::ui::Text> feedbackTypeLabel;
    std::vector<std::string> feedbackTypeOptions;

    void Start() override;
    /// Shows the form, with the known e-mail filled in.
    void Show(const std::optional<GetUserInformationResponse>& userInfo);
    void Hide();
    /// The category button: the next category.
    void NextFeedbackType();
    /// The send button.
    void OnSubmitFeedback();
    /// An answer of the backend (what the send's callbacks run); `answer` empty for no answer.
    void OnFeedbackAnswer(const std::optional<SendFeedbackResponse>& answer);

private:
    void ShowType();
};

/// The follow-us e-mail form.
class SubmitEmailUI : public engine::Component {
public:
    ENGINE_COMPONENT(SubmitEmailUI)

    engine::Ref<engine::ui::InputField> emailInput;
    std::optional<GetUserInformationResponse> userInfo;

    void Show(const std::optional<GetUserInformationResponse>& info);
    void Hide();
    /// The send button.
    void OnSubmitEmail();
    /// An answer of the backend; `answer` empty for no answer.
    void OnEmailAnswer(const std::optional<FollowUsResponse>& answer);
};

} // namespace game
