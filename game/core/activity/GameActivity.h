#pragma once
// Base of the activity records: gives each record a new unique identity when it is made.

#include "game/core/activity/IGameActivity.h"

namespace game {

/// An activity record with a generated identity.
class GameActivity : public IGameActivity {
public:
    /// Makes the record's identity.
    GameActivity();

    /// The identity made on construction.
    const std::string& ActivityId() const override { return id; }
    /// False: a record waits on the bus until a listener accepts it.
    bool IsAlwaysHandled() const override { return false; }

protected:
    /// A new globally unique identifier in text form.
    std::string id;
};

} // namespace game
