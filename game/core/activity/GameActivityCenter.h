#pragma once
// The activity bus. Producers push records and go on; once per frame, in LateUpdate, the bus hands
// every pending record to the registered listeners whose class accepts its type, in registration
// order, and then forgets the records that found a listener (and those that are always handled).
// A record that no listener accepts waits, across frames and scenes, until one registers. A record
// pushed while records are being handled waits for the next frame.
//
// A listener that fails (throws) is contained: the failure is logged, the other listeners still
// get the record, and the frame's handled records are still dropped, so no record is delivered
// twice because of one failing listener. Main thread only.

#include "game/core/activity/IGameActivity.h"
#include "game/core/activity/IGameActivityHandler.h"
#include "game/core/objects/Singleton.h"

#include <memory>
#include <vector>

namespace game {

/// The run-long activity bus.
class GameActivityCenter : public Singleton<GameActivityCenter> {
public:
    /// Adds a listener unless one with an equal Id is registered. Null is ignored.
    void Register(IGameActivityHandler* listener);
    /// Removes every listener whose Id equals this listener's Id.
    void Unregister(IGameActivityHandler* listener);
    /// Queues a record unless a pending record has an equal ActivityId. Null is ignored.
    void PushActivity(std::shared_ptr<IGameActivity> activity);

    /// Records pushed and not yet handled, in push order.
    const std::vector<std::shared_ptr<IGameActivity>>& pendingActivities() const { return pending_; }
    /// Registered listeners, in registration order.
    const std::vector<IGameActivityHandler*>& listeners() const { return listeners_; }

    /// True when the listener's own class declares that it accepts records of this simple type name.
    static bool Accepts(const IGameActivityHandler& listener, std::string_view activityTypeName);
    /// Drops every trace of a listener that is being destroyed (called by the listener itself).
    static void ForgetListener(const IGameActivityHandler* listener);

    /// Records itself as the bus that destroyed listeners leave.
    void Awake() override;
    /// Dispatches the pending records.
    void LateUpdate() override;
    /// Stops being the bus that destroyed listeners leave.
    void OnDestroy() override;
    /// Stops being the bus that destroyed listeners leave, also when OnDestroy never ran.
    ~GameActivityCenter() override;

private:
    void Dispatch();

    static inline GameActivityCenter* live_ = nullptr;
    std::vector<std::shared_ptr<IGameActivity>> pending_;
    std::vector<IGameActivityHandler*> listeners_;
    /// The listeners of the record being dispatched; a destroyed one is cleared here.
    std::vector<IGameActivityHandler*> walk_;
};

} // namespace game
