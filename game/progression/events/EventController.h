#pragma once
// The week-event screen, the scene named after its event: one row per week of the event and,
// after a week with rewards, a row of them. Next claims the rewards of the week just cleared, or
// plays the current week (starting the event over after its last one); a claimed week shows its
// rewards on a panel for 3 s and the screen is built again.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/gameplay/SceneController.h"
#include "game/progression/events/EventData.h"

#include <vector>

namespace game {

class WeekEventItem;

/// The event scene's controller.
class EventController : public SceneController {
public:
    ENGINE_COMPONENT(EventController)

    /// The one on screen.
    static inline engine::Ref<EventController> ins;

    engine::Ref<engine::GameObject> tListHolder;
    engine::Ref<WeekEventItem> gWeekItem, gRewardItem;
    engine::Ref<engine::ui::Text> txtName;
    engine::Ref<engine::ui::Button> btnNext, btnQuit;
    /// The received-rewards panel.
    engine::Ref<WeekEventItem> gRewardReceive;
    engine::Ref<engine::ui::ScrollView> scrollbar;
    /// Where the rows come from; the packaged event when unset.
    const EventData* eventData = nullptr;
    /// Seconds the received-rewards panel stays before the screen is built again.
    float reloadDelay = 3.0f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Builds the rows of every week from 0 to the event's last.
    void BuildWeekList();
    /// The next button: claims a cleared week's rewards first, else plays the current week.
    void PlayNextWeek();
    /// Shows the rewards on the panel, grants them and builds the screen again after a while.
    void ReceiveReward(const std::vector<EventReward>& rewards, int weekIndex);
    /// The quit button: out of the event, back to the story weeks.
    void QuitEvent();

    /// Built rows, in list order (for tests and window checks).
    const std::vector<engine::Ref<WeekEventItem>>& Rows() const { return rows_; }

private:
    engine::Routine ReloadEventSceneCor();
    void ToStoryWeeks();
    const EventData& Event() const;

    std::vector<engine::Ref<WeekEventItem>> rows_;
    bool receiving_ = false;
};

} // namespace game
