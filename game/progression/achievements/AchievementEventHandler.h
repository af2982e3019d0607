#pragma once
// The scene component that judges achievements on the activity bus: every won game, lost game
// and action event is checked against the achievements not yet collected; the newly collected
// ones show in the notification panel and their rewards are written at once, so a scene change
// right after the game never loses them. Automatic play and a practice range judge nothing.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/activity/ActionEventActivity.h"
#include "game/core/activity/IGameActivityHandler.h"
#include "game/core/activity/MatchResultActivity.h"
#include "game/core/activity/SongFinishedActivity.h"
#include "game/progression/achievements/AchievementCollection.h"
#include "game/progression/achievements/AchievementNotificationController.h"

#include <memory>

namespace game {

/// Achievement listener of a scene.
class AchievementEventHandler : public engine::Component, public IGameActivityHandler {
public:
    ENGINE_COMPONENT(AchievementEventHandler)
    ACCEPTED_ACTIVITIES(AchievementEventHandler, SongFinishedActivity, MatchResultActivity,
                        ActionEventActivity)

    /// Where collected achievements are shown.
    engine::Ref<AchievementNotificationController> achievementNotificationController;
    /// The achievements judged; the packaged collection when none is set.
    std::shared_ptr<AchievementCollection> achievementCollection;

    /// Registers on the bus.
    void Start() override;
    /// Leaves the bus.
    void OnDestroy() override;
    /// Leaves the bus.
    void Dispose();
    /// Judges one record.
    void Handle(const std::shared_ptr<IGameActivity>& activity) override;

private:
    /// The game record judged last: the game controller and the result screen both announce a
    /// won game, and one game must count once.
    static inline std::weak_ptr<const MatchRecorder> lastJudgedRecord_;
};

} // namespace game
