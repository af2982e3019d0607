#pragma once
// The two panels of the challenge result scene. ChallengeGameResult tells a finished play as
// VICTORY (the requirement accepted the finished song) or LOSE, with the requirement's conditions
// against the play's numbers and the coins a victory earned; ChallengeBrokenGameResult shows the
// live progress frozen where the challenge broke. Both offer a replay, and the skip of a
// requirement not yet got over by a rewarded ad where a challenge follows it.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/activity/ChallengeMatchInfo.h"
#include "game/core/activity/SongFinishedActivity.h"

#include <memory>

namespace game {

class ChallengeAchievement;
class CoinRewardInfo;
struct BaseChallenge;

/// What both panels share: the shown challenge and requirement, and the score line.
class ChallengeResultPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> txtScore;
    engine::Ref<engine::GameObject> btnHome, btnReplay;
    /// The rewarded skip (got over by an ad).
    engine::Ref<engine::GameObject> btnUnlockWithAds;

    /// The replay, once per scene.
    void OnClickBtnReplay();
    /// Back to mode select.
    void OnClickBtnHome();

protected:
    /// Remembers what is shown and writes the score line.
    void Remember(std::shared_ptr<BaseChallenge> challenge, std::shared_ptr<ChallengeAchievement> goal);
    /// The skip is offered while no requirement of the challenge is got over and one follows it.
    bool OffersSkip() const;

    std::shared_ptr<BaseChallenge> challenge_;
    std::shared_ptr<ChallengeAchievement> achievement_;
};

/// The finished-play panel.
class ChallengeGameResult : public ChallengeResultPanel {
public:
    ENGINE_COMPONENT(ChallengeGameResult)

    engine::Ref<engine::ui::Text> txtGameResult, txtResult;
    engine::Ref<engine::GameObject> btnNext, btnBack;
    engine::Ref<CoinRewardInfo> coinRewardInfo;

    /// Fills and shows the panel; WIN or LOSE is written back to the hand-over by the requirement.
    void Show(std::shared_ptr<BaseChallenge> challenge, std::shared_ptr<ChallengeAchievement> goal,
              const std::shared_ptr<const SongFinishedActivity>& finished);
    /// Without a playing challenge: only the ways out.
    void ShowWithoutChallenge();
    /// Next and Back: the challenge map, where what the play opened is open.
    void OnClickBtnNext();
};

/// The broken-challenge panel.
class ChallengeBrokenGameResult : public ChallengeResultPanel {
public:
    ENGINE_COMPONENT(ChallengeBrokenGameResult)

    /// The title, written as the finished panel writes its headline.
    engine::Ref<engine::ui::Text> txtTitle;
    engine::Ref<engine::ui::Text> txtContent;

    /// Fills and shows the panel.
    void Show(std::shared_ptr<BaseChallenge> challenge, std::shared_ptr<ChallengeAchievement> goal,
              const std::shared_ptr<const ChallengeMatchInfo>& broken);
};

} // namespace game
