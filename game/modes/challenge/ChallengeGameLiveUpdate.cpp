/*
 * Keeps one text row in step with the play. Start joins the bus and writes the goal's progress for
 * a blank record; after that, each delivered activity that carries a record goes through Handle,
 * which asks the same goal for fresh text.
 */
#include "game/modes/challenge/ChallengeGameLiveUpdate.h"

#include "engine/debug/Log.h"
#include "game/core/activity/GameActivityCenter.h"
#include "game/core/activity/PlayRecordEvent.h"
#include "game/progression/BaseChallenge.h"
#include "game/progression/achievements/ChallengeAchievement.h"

namespace game {

void ChallengeGameLiveUpdate::Start() {
    GameActivityCenter::Instance()->Register(this);
    const auto& goal = BaseChallenge::PlayingChallengeAchievement;
    if (auto* text = txtChallengeGameInformation.Get())
        text->SetText(goal ? goal->GetFilterProgressText(MatchRecorder{}) : std::string());
}

void ChallengeGameLiveUpdate::OnDestroy() {
    GameActivityCenter::ForgetListener(this);
}

void ChallengeGameLiveUpdate::Dispose() {
    GameActivityCenter::Instance()->Unregister(this);
}

void ChallengeGameLiveUpdate::Handle(const std::shared_ptr<IGameActivity>& activity) {
    const auto& goal = BaseChallenge::PlayingChallengeAchievement;
    auto* text = txtChallengeGameInformation.Get();
    if (!activity || !goal || !text) return;
    // info owns the object that live points into, so it has to stay in scope until the record has
    // been read.
    const std::unique_ptr<IActivityInfo> info = activity->CreateActivityInfo();
    const auto* live = dynamic_cast<const PlayRecordEvent*>(info.get());
    if (!live || !live->Record) return;
    std::string progress = goal->GetFilterProgressText(*live->Record);
    // Records arrive after every scoring event, and many leave the wording as it was; those
    // neither log nor touch the label.
    if (progress == text->text()) return;
    ENGINE_LOG_DEBUG("challenge progress: {}", progress);
    text->SetText(std::move(progress));
}

} // namespace game
