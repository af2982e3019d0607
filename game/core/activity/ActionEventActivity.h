#pragma once
// A developer tool fired an achievement action event.

#include "game/core/activity/ActionEvent.h"
#include "game/core/activity/GameActivity.h"

#include <memory>

namespace game {

/// Activity record carrying an action event.
class ActionEventActivity : public GameActivity {
public:
    /// Carries the event.
    explicit ActionEventActivity(std::shared_ptr<const game::ActionEvent> actionEvent);

    /// A new ActionEventInfo wrapping the event.
    std::unique_ptr<IActivityInfo> CreateActivityInfo() const override;

    /// The action event.
    const std::shared_ptr<const game::ActionEvent> ActionEvent;
};

} // namespace game
