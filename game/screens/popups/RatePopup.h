#pragma once
// The rating question, a slide-in popup: does the player enjoy the game? A yes leads to the store
// page, a no slides it away. A player who rated once is never asked again. Its texts are fixed,
// never translated.

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/popups/Popup.h"

#include <functional>
#include <string_view>

namespace game {

/// The rating popup.
class RatePopup : public Popup {
public:
    ENGINE_COMPONENT(RatePopup)

    static constexpr std::string_view enjoy = "Bạn yêu quí có thích trò chơi này hay cần thêm bài hát không?";
    static constexpr std::string_view like = "Hãy bình luận trên trang ứng dụng giúp mình nhé?";
    static constexpr std::string_view dont_like = "Méo thích thì thôi :))";
    /// The stored flag: 1 once the player went to the store page.
    static constexpr std::string_view RATED_KEY = "Rated";

    /// The question.
    engine::Ref<engine::ui::Text> status;
    engine::Ref<engine::ui::Button> btnYes, btnNo;
    /// Draws 0, 1 or 2; the popup opens on 0 (tests fix it).
    std::function<int()> drawOneInThree;

    /// One chance in three, for a player who has not rated, to ask the question.
    void RandomShow();
    void ShowLikeQuestion();
    void ShowLike();
    void showUnlike();
    void RateNow();
    void RemindLater();
    void NotRate();

    /// The popup slid in, or away.
    void Show() { showPopup(); }
    void Hide() { hidePopup(); }
    bool IsShown() const { return isShow(); }
    static bool IsRated();

    /// The popup's set-up, then the first question.
    void Start() override;

private:
    void SetButtons(std::string_view yes, std::string_view no, std::function<void()> onYes,
                    std::function<void()> onNo);
    /// The question that leads to the store page: yes rates now, no asks again later.
    void AskToRate(std::string_view yes, std::string_view no, std::string_view question);
    bool questionSet_ = false;
};

} // namespace game
