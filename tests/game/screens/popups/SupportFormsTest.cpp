/*
 * Checks how the feedback form and the email form react to bad input and to the server's answers.
 * Submitting covers the checks made before sending, while the answers are handed straight to the
 * answer handlers, so no server is needed. Both forms report through toasts, and LastToast reads
 * the newest one. A form closes only on success; after a failure it stays open.
 */
#include "game/screens/popups/SupportForms.h"

#include "engine/core/GameObject.h"
#include "game/presentation/Toast.h"
#include "game/presentation/flow/ToastManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class SupportFormsTest : public testsupport::EngineTest {
protected:
    static engine::ui::InputField* Field(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::ui::InputField>();
    }
    // The text of the newest toast on screen.
    static std::string LastToast() {
        const auto& shown = game::ToastManager::Instance()->toastPool->activeObjects();
        // Without this, asking for the last element of an empty list would be undefined; the empty
        // text simply fails the comparison.
        if (shown.empty()) return "";
        return shown.back()->GetComponent<game::Toast>()->infoText;
    }
};

TEST_F(SupportFormsTest, FeedbackAnswersKeepTheFormUnlessTheySucceed) {
    auto* form = engine::GameObject::Create("Feedback")->AddComponent<game::SubmitFeedbackUI>();
    form->emailInput = Field("Email");
    form->feedbackInput = Field("Message");
    Frames(1);

    // The message is empty as well, so the toast shows that the address is checked first.
    form->emailInput->SetText("me@localhost");
    form->OnSubmitFeedback();
    EXPECT_EQ(LastToast(), game::SupportTexts::BAD_EMAIL);
    // Capitals are accepted in an address, which lets the check go on to the missing message.
    form->emailInput->SetText("Me@Example.com");
    form->OnSubmitFeedback();
    EXPECT_EQ(LastToast(), game::SupportTexts::NO_FEEDBACK);

    struct Case {
        // An empty optional means that no answer came at all, as opposed to an answer that
        // refuses.
        std::optional<game::SendFeedbackResponse> answer;
        std::string toast;
        bool staysOpen;
    };
    // A refusal with a message shows the server's words; one without falls back to a general text.
    game::SendFeedbackResponse refused, refusedSilently, accepted;
    refused.message = "Too many messages";
    accepted.success = true;
    const Case cases[] = {
        {std::nullopt, game::SupportTexts::FEEDBACK_FAILED, true},
        {refused, "Too many messages", true},
        {refusedSilently, game::SupportTexts::SUBMIT_FAILED, true},
        {accepted, game::SupportTexts::SUCCESS, false},
    };
    for (const Case& c : cases) {
        // Each case starts from an open form, whatever the case before did to it.
        form->gameObject()->SetActive(true);
        form->feedbackInput->SetText("The tutorial is great");
        form->OnFeedbackAnswer(c.answer);
        EXPECT_EQ(LastToast(), c.toast);
        EXPECT_EQ(form->gameObject()->activeSelf(), c.staysOpen) << c.toast;
        if (c.staysOpen) {
            // The typed message survives a failure, so the player can send it again.
            EXPECT_EQ(form->feedbackInput->text(), "The tutorial is great");
        }
    }
}

TEST_F(SupportFormsTest, TheEmailFormRefusesKnownAddressesAndKeepsItselfOnARefusal) {
    auto* form = engine::GameObject::Create("Email")->AddComponent<game::SubmitEmailUI>();
    form->emailInput = Field("Email");
    game::GetUserInformationResponse known;
    known.email = "me@example.com";
    form->Show(known);
    EXPECT_EQ(form->emailInput->text(), "me@example.com");
    // The field still holds the address the server already knows, so there is nothing new to
    // submit.
    form->OnSubmitEmail();
    EXPECT_EQ(LastToast(), game::SupportTexts::ALREADY_SUBMITTED);

    game::FollowUsResponse refused, accepted;
    accepted.success = true;
    // Here a missing answer and a refusal give the same toast, unlike in the feedback form.
    form->OnEmailAnswer(std::nullopt);
    EXPECT_EQ(LastToast(), game::SupportTexts::SUBMIT_FAILED);
    form->OnEmailAnswer(refused);
    EXPECT_EQ(LastToast(), game::SupportTexts::SUBMIT_FAILED);
    EXPECT_TRUE(form->gameObject()->activeSelf());
    form->OnEmailAnswer(accepted);
    EXPECT_EQ(LastToast(), game::SupportTexts::SUCCESS);
    EXPECT_FALSE(form->gameObject()->activeSelf());
}

} // namespace
