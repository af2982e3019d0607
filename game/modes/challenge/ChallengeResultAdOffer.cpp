/*
 * Runs the rewarded-ad way past a goal. A click locks the offer and hands three callbacks to the
 * ads manager: a watched ad marks the goal passed and opens the map, while the other two unlock
 * the offer and tell the player why nothing was gained.
 */
#include "game/modes/challenge/ChallengeResultAdOffer.h"

#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/text/TextTranslator.h"
#include "game/presentation/Toast.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/progression/BaseChallenge.h"
#include "game/progression/achievements/ChallengeAchievement.h"
#include "game/screens/modeselect/ModeSelectController.h"

namespace game {
namespace {
void TranslatedToast(const char* id, const char* english) {
    ShowToast(TextTranslator::Instance()->GetCurrentLanguageText(id, english));
}
} // namespace

void ChallengeResultAdOffer::OnClick() {
    // asked_ stays set while a request is pending, so a second tap cannot start another ad for the
    // same goal.
    if (asked_ || !BaseChallenge::PlayingChallenge || !BaseChallenge::PlayingChallengeAchievement) return;
    asked_ = true;
    // The callbacks may run after this component is gone; the reference is tested before asked_ is
    // written, where a raw this could dangle.
    engine::Ref<ChallengeResultAdOffer> self(this);
    auto again = [self] {
        if (self) self->asked_ = false;
    };
    AdsManager::Instance().ShowRewardedAd(
        [] {
            // Read again when the ad ends rather than captured at the click, so this callback
            // needs nothing from the component.
            const auto& challenge = BaseChallenge::PlayingChallenge;
            const auto& goal = BaseChallenge::PlayingChallengeAchievement;
            if (!challenge || !goal) return;
            // Marked before the scene loads, so that the map opens with the goal already counted.
            // asked_ is not released on this path, as the scene is being left.
            goal->MarkChallengePassed(challenge->id);
            AnalyticsHub::Instance().Challenges().LogWatchAdsToGetOver(challenge->id, goal->Id());
            ENGINE_LOG_INFO("challenge {}: {} got over by an ad", challenge->id, goal->Id());
            // The map is mode select's sub-screen from version 1 on, else a scene of its own.
            const std::string& scene = SceneNames::SCENE_CHALLENGE();
            if (scene == SceneNames::SCENE_MODE_SELECT())
                engine::store::PreferenceStore::Default().SetString(scene + "subScene",
                                                                    ModeSelectController::SUBSCENE_CHALLENGE);
            engine::SceneManager::LoadScene(scene);
        },
        [again] {
            again();
            TranslatedToast("text_3001", "No ads or network is not available, please try again later");
        },
        [again] {
            again();
            TranslatedToast("text_3002", "This ad is skipped");
        },
        true);
}

} // namespace game
