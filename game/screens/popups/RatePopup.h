#pragma once
// The rating question: does the player enjoy the game? A yes leads to the store page, a no closes
// it. A player who rated once is never asked again. Its texts are fixed, never translated.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string_view>

namespace game {

/// The rating popup.
class RatePopup : public engine::Component {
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
    /// The dialog shown and hidden (the component's own object when unset).
    engine::Ref<engine::GameObject> panel;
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

    void Show();
    void Hide();
    bool IsShown() const;
    static bool IsRated();

    void Start() override;

private:
    void SetButtons(std::string_view yes, std::string_view no, std::function<void()> onYes,
                    std::function<void()> onNo);
    /// The question that leads to the store page: yes rates now, no asks again later.
    void AskToRate(std::string_view yes, std::string_view no, std::string_view question);
    engine::Routine ReShow();
    bool questionSet_ = false;
};

} // namespace game
