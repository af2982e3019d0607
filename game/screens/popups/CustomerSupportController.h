#pragma once
// The support screen: it asks the backend what it knows of this device (its e-mail, whether it is
// subscribed), opens the feedback and e-mail forms once that answer (or its failure) is in, behind
// the fading overlay, and opens the community pages. Its button shows only with backend calls on.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"
#include "game/online/backend/BackendMessages.h"
#include "game/screens/popups/SupportForms.h"

#include <optional>

namespace game {

/// The support screen's controller.
class CustomerSupportController : public engine::Component {
public:
    ENGINE_COMPONENT(CustomerSupportController)

    engine::Ref<SubmitEmailUI> submitEmailUI;
    engine::Ref<SubmitFeedbackUI> submitFeedbackUI;
    std::optional<GetUserInformationResponse> userInfo;
    bool isUserInfoDone = false;

    void Start() override;
    /// Asks for the user information unless it has answered.
    void GetUserInformation();
    void ShowSubmitEmailScreen();
    void ShowFeedbackScreen();
    void OnClickDiscord();
    void OnClickFacebook();
    void OnClickTiktok();
    void OnClickYoutube();
    /// Shows and hides the screen.
    void Show();
    void Hide();

private:
    engine::Routine ShowFormCor(bool feedback);
    bool isAsking_ = false;
};

/// Shows its object only when backend calls are on ("ISCLLAPI" above 0), also when that value
/// arrives with the remote configuration after the screen is up.
class CustomerSupportButton : public engine::Component {
public:
    ENGINE_COMPONENT(CustomerSupportButton)
    void Start() override;
    void OnDestroy() override;

private:
    engine::SignalConnection connection_ = 0;
};

} // namespace game
