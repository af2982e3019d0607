#pragma once
// An activity record: one gameplay fact travelling over the activity bus.

#include "game/core/activity/IActivityInfo.h"

#include <memory>
#include <string>

namespace game {

/// Interface of every activity record.
class IGameActivity {
public:
    virtual ~IGameActivity() = default;
    /// The record's identity; the bus queues a record at most once per identity.
    virtual const std::string& ActivityId() const = 0;
    /// A new info object for the listeners, on every call.
    virtual std::unique_ptr<IActivityInfo> CreateActivityInfo() const = 0;
    /// True: the bus drops the record after its first dispatch even when no listener accepts it.
    virtual bool IsAlwaysHandled() const = 0;
};

} // namespace game
