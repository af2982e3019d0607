/*
 * Fills the two result panels and answers their buttons. Each Show first calls Remember, which
 * stores the challenge and goal that the later steps and OffersSkip read, then writes its texts,
 * sets its buttons and activates the panel last. The finished-play panel also settles the verdict:
 * it replaces the hand-over's gameResult with its own WIN or LOSE.
 */
#include "game/modes/challenge/ChallengeResultPanels.h"

#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "game/core/activity/AchievementCheckContext.h"
#include "game/core/text/TextTranslator.h"
#include "game/gameplay/DataTransaction.h"
#include "game/gameplay/ScoreMultiplierState.h"
#include "game/modes/challenge/ChallengeGameRules.h"
#include "game/progression/BaseChallenge.h"
#include "game/progression/achievements/ChallengeAchievement.h"
#include "game/progression/rewards/CoinRewardInfo.h"
#include "game/screens/GameResultSceneController.h"
#include "game/songs/LevelController.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

std::string Translated(std::string_view text) {
    return TextTranslator::Instance()->GetCurrentLanguageTextByContentDefault(text);
}

// A headline: the translated word in its colour, in the current language's font.
void WriteHeadline(const engine::Ref<engine::ui::Text>& label, std::string_view colour,
                   std::string_view word) {
    engine::ui::Text* text = label.Get();
    if (!text) return;
    text->SetText(fmt::format("<color={}>{}</color>", colour, Translated(word)));
    // The label's present font is passed in and the answer assigned back, so the font follows the
    // language on each write.
    text->font = TextTranslator::Instance()->GetFontByCurrentLanguage(text->font);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Both panels

void ChallengeResultPanel::Remember(std::shared_ptr<BaseChallenge> challenge,
                                    std::shared_ptr<ChallengeAchievement> goal) {
    // From here on the parameters are moved from; callers must read challenge_ and achievement_
    // instead of what they passed.
    challenge_ = std::move(challenge);
    achievement_ = std::move(goal);
    const LevelController* level = LevelController::ins();
    const Song* song = level ? level->GetCurrentSong() : nullptr;
    const int score = level ? level->currentScore : 0;
    // Without a current song there is no high score to look up, so the play's own score fills both
    // places: 1200 shows as 1200 and 1200. With no level controller both are 0.
    const int best = level && song ? level->GetHighScore(score, song->id) : score;
    if (auto* text = txtScore.Get())
        text->SetText(fmt::format("Score:{0} - <color=#FBEF73>High score: {1}</color>", score, best));
}

bool ChallengeResultPanel::OffersSkip() const {
    if (!challenge_) return false;
    const auto& goals = challenge_->ChallengeAchievements();
    // One completed goal is enough to withdraw the offer, whichever goal was just played. Null
    // entries are skipped, and a challenge with no goals counts as having none done.
    const bool anyDone = std::any_of(goals.begin(), goals.end(), [&](const auto& g) {
        return g && g->IsChallengeCompleted(challenge_->id);
    });
    return !anyDone && challenge_->HasNextChallenge();
}

void ChallengeResultPanel::OnClickBtnReplay() {
    GameResultSceneController* scene = GameResultSceneController::ins.Get();
    // The flag lives on the scene controller rather than the panel, so one replay press counts for
    // the whole scene. It is set before the replay starts, which makes a quick second tap return
    // here.
    if (!scene || scene->isReplayPress) return;
    scene->isReplayPress = true;
    ENGINE_LOG_INFO("challenge result: replay");
    scene->OnBtnReplayClick();
}

void ChallengeResultPanel::OnClickBtnHome() {
    if (GameResultSceneController* scene = GameResultSceneController::ins.Get()) scene->OnBtnHomeClick();
}

// ---------------------------------------------------------------------------------------------
// Finished play

void ChallengeGameResult::Show(std::shared_ptr<BaseChallenge> challenge,
                               std::shared_ptr<ChallengeAchievement> goal,
                               const std::shared_ptr<const SongFinishedActivity>& finished) {
    Remember(std::move(challenge), std::move(goal));
    DataTransaction* hand = DataTransaction::Instance();
    // Both tests must hold: a song played to a win still shows LOSE if the goal refuses it. IsWin
    // is asked before the next statement overwrites the result. The goal is reached through
    // achievement_ because the parameter was moved away above.
    const bool passed = hand->IsWin() && finished && achievement_->CheckAchievementEvent(finished.get());
    hand->gameResult = passed ? GameResultType::WIN : GameResultType::LOSE;
    ENGINE_LOG_INFO("challenge result: {} ({} coins)", passed ? "VICTORY" : "LOSE", hand->coinBonus);
    if (passed)
        WriteHeadline(txtGameResult, "#FBEF73", "VICTORY");
    else
        WriteHeadline(txtGameResult, "#FF1300", "LOSE");
    if (auto* text = txtResult.Get()) {
        // info keeps the context alive for the cast pointer below. With no finished song, or info
        // of another type, context is null and the text is cleared instead of keeping old content.
        const std::unique_ptr<IActivityInfo> info = finished ? finished->CreateActivityInfo() : nullptr;
        const auto* context = dynamic_cast<const AchievementCheckContext*>(info.get());
        text->SetText(context ? achievement_->GetRequirementsText(*context) : std::string());
    }
    SetShown(btnHome, true);
    // Next and Replay exclude each other: a victory leads on to the map, a loss offers another
    // try.
    SetShown(btnNext, passed);
    SetShown(btnReplay, !passed);
    SetShown(btnBack, false);
    // Does not depend on the verdict directly; it asks whether any goal of the challenge is
    // completed, so a loss on a challenge with a goal done earlier shows no offer.
    SetShown(btnUnlockWithAds, OffersSkip());
    if (CoinRewardInfo* coins = coinRewardInfo.Get()) {
        // The amount was settled before this scene and is only displayed here. With 0 coins the
        // row is hidden and left unfilled, item rewards included; from 1 coin up both are written.
        coins->gameObject()->SetActive(hand->coinBonus >= 1);
        if (hand->coinBonus >= 1) {
            coins->SetInfo(hand->coinBonus, 1);
            coins->SetItemRewardInfo(hand->listGachaItemRewards);
        }
    }
    gameObject()->SetActive(true);
}

void ChallengeGameResult::ShowWithoutChallenge() {
    // Clears the stored challenge and goal but still writes the score line, which needs neither.
    Remember(nullptr, nullptr);
    WriteHeadline(txtGameResult, "#FF1300", "LOSE");
    if (auto* text = txtResult.Get()) text->SetText("");
    // Hidden explicitly, since each of these needs a playing challenge to act on. The loop holds
    // pointers to the members, so no reference is copied.
    for (const auto* button : {&btnNext, &btnReplay, &btnUnlockWithAds}) SetShown(*button, false);
    SetShown(btnHome, true);
    SetShown(btnBack, true);
    if (CoinRewardInfo* coins = coinRewardInfo.Get()) coins->gameObject()->SetActive(false);
    gameObject()->SetActive(true);
}

void ChallengeGameResult::OnClickBtnNext() {
    // The scene function also stores the challenge map as mode select's sub-screen when the map
    // lives there, so the load lands on the map itself.
    engine::SceneManager::LoadScene(ChallengeScreenScene());
}

// ---------------------------------------------------------------------------------------------
// Broken challenge

void ChallengeBrokenGameResult::Show(std::shared_ptr<BaseChallenge> challenge,
                                     std::shared_ptr<ChallengeAchievement> goal,
                                     const std::shared_ptr<const ChallengeMatchInfo>& broken) {
    Remember(std::move(challenge), std::move(goal));
    ENGINE_LOG_INFO("challenge result: broken at {} misses",
                    broken && broken->Record ? broken->Record->MissCount : 0);
    WriteHeadline(txtTitle, "#FF1300", "FAILED");
    // Uses the record carried by the break, so the conditions read as they stood at that moment.
    // Without a record the text is emptied and the log above reports 0 misses.
    if (auto* text = txtContent.Get())
        text->SetText(broken && broken->Record ? achievement_->GetFilterProgressText(*broken->Record)
                                               : std::string());
    SetShown(btnHome, true);
    // Replay is shown unconditionally, as a break is never a victory.
    SetShown(btnReplay, true);
    SetShown(btnUnlockWithAds, OffersSkip());
    gameObject()->SetActive(true);
    ScoreMultiplierState::ResetMultipliers();
}

} // namespace game
