#pragma once
// A listener of the activity bus. Each listener makes its identity once, when it is made; the bus
// registers a listener once per identity. A listener leaves the bus when it is destroyed, even
// if it forgot to unregister, so the bus never calls a listener that no longer exists.

#include "game/core/activity/AcceptedActivitiesAttribute.h"
#include "game/core/activity/IGameActivity.h"

#include <memory>
#include <string>

namespace game {

/// Interface of activity listeners.
class IGameActivityHandler {
public:
    /// Makes the listener's identity.
    IGameActivityHandler();
    /// A copy is another listener: it makes an identity of its own.
    IGameActivityHandler(const IGameActivityHandler& other);
    /// Keeps this listener's identity.
    IGameActivityHandler& operator=(const IGameActivityHandler& other);
    /// Leaves the bus.
    virtual ~IGameActivityHandler();

    /// The listener's identity: a globally unique identifier made on construction.
    virtual const std::string& Id() const { return id_; }
    /// Handles one record that this listener's class accepts.
    virtual void Handle(const std::shared_ptr<IGameActivity>& activity) = 0;
    /// The declaration of the record types the class accepts (ACCEPTED_ACTIVITIES); none by default.
    virtual const AcceptedActivitiesAttribute* AcceptedActivities() const { return nullptr; }

private:
    std::string id_;
};

} // namespace game
