#pragma once
// What action achievements are checked against: one action event.

#include "game/core/activity/ActionEvent.h"
#include "game/core/activity/IActivityInfo.h"

#include <memory>
#include <utility>

namespace game {

/// Info of an action event for the achievement checks.
class ActionEventInfo : public IActivityInfo {
public:
    /// Wraps the event.
    explicit ActionEventInfo(std::shared_ptr<const ActionEvent> actionEvent)
        : Event(std::move(actionEvent)) {}

    /// The action event.
    const std::shared_ptr<const ActionEvent> Event;
};

} // namespace game
