/*
 * Shares ownership of the action event with each ActionEventInfo it makes, so the info stays
 * usable after the activity is gone.
 */
#include "game/core/activity/ActionEventActivity.h"

#include "game/core/activity/ActionEventInfo.h"

#include <utility>

namespace game {

ActionEventActivity::ActionEventActivity(std::shared_ptr<const game::ActionEvent> actionEvent)
    : ActionEvent(std::move(actionEvent)) {}

std::unique_ptr<IActivityInfo> ActionEventActivity::CreateActivityInfo() const {
    return std::make_unique<ActionEventInfo>(ActionEvent);
}

} // namespace game
