#pragma once
// The duel's result panel: the outcome line, then each player's panel (icon, short name, score and
// judgement counts), then the buttons, one step after another. The loser's icon is greyed and a
// crowd cheers when there is a winner. A song still locked for the duel replays after a rewarded ad.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/gameplay/TwoRallekScoreBoard.h"

#include <memory>
#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

/// The duel result panel.
class TwoRallekGameResult : public engine::Component {
public:
    ENGINE_COMPONENT(TwoRallekGameResult)

    engine::Ref<engine::ui::Text> gameResult;
    engine::Ref<engine::GameObject> firstPlayerContainer, secondPlayerContainer;
    engine::Ref<engine::ui::Image> firstPlayerIcon, secondPlayerIcon;
    engine::Ref<engine::ui::Text> txtFirstPlayerTag, txtSecondPlayerTag;
    engine::Ref<engine::ui::Text> firstPlayerGameInformation, secondPlayerGameInformation;
    engine::Ref<engine::GameObject> buttonContainer, btnReplay, btnUnlockAndReplay, title;
    /// Seconds between the reveal steps.
    float animTime = 0.5f;

    /// "WIN: " + the winner's short name, or "DRAW" (in the current language).
    static std::string OutcomeText(const TwoRallekScoreBoard& board);
    /// A player's score and judgement counts, one "name: value" line each.
    static std::string InformationText(const SongHitStats& player);

    /// Shows the result of a finished duel (nothing when there is none).
    void Show(std::shared_ptr<TwoRallekScoreBoard> board);
    void OnClickBtnReplay();
    void OnClickBtnUnlockAndReplay();

private:
    engine::Routine ShowDuelResultCor(std::shared_ptr<TwoRallekScoreBoard> board);
    engine::Routine ReplayCor();
    void OnUnlockReplayAdRewarded(const std::string& songId);
};

} // namespace game
