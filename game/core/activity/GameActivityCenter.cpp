/*
 * Queues activity records and delivers them from LateUpdate to the listeners that accept them.
 * Dispatch walks a copy of the queue and, for each record, a separate list of matching listeners,
 * so handlers may push, register or unregister meanwhile. Listeners being destroyed reach the bus
 * through live_, which is set in Awake.
 */
#include "game/core/activity/GameActivityCenter.h"

#include "engine/debug/Log.h"

#include <algorithm>
#include <exception>
#include <string>

namespace game {

void GameActivityCenter::Register(IGameActivityHandler* listener) {
    if (!listener) return;
    const std::string& id = listener->Id();
    if (std::any_of(listeners_.begin(), listeners_.end(), [&](auto* l) { return l->Id() == id; })) return;
    listeners_.push_back(listener);
}

void GameActivityCenter::Unregister(IGameActivityHandler* listener) {
    if (!listener) return;
    const std::string id = listener->Id();
    // This leaves walk_ alone: a listener unregistered during a dispatch can still receive the
    // record in progress.
    std::erase_if(listeners_, [&](auto* l) { return l->Id() == id; });
}

void GameActivityCenter::PushActivity(std::shared_ptr<IGameActivity> activity) {
    if (!activity) return;
    const std::string& id = activity->ActivityId();
    if (std::any_of(pending_.begin(), pending_.end(), [&](const auto& p) { return p->ActivityId() == id; }))
        return;
    pending_.push_back(std::move(activity));
}

bool GameActivityCenter::Accepts(const IGameActivityHandler& listener, std::string_view activityTypeName) {
    const AcceptedActivitiesAttribute* attribute = listener.AcceptedActivities();
    // typeid gives the runtime class, so a derived listener that merely inherits its base's
    // declaration fails IsDeclaredBy.
    return attribute && attribute->IsDeclaredBy(typeid(listener)) && attribute->Accepts(activityTypeName);
}

void GameActivityCenter::ForgetListener(const IGameActivityHandler* listener) {
    if (!live_) return;
    // Matches by address because this runs from the listener's base destructor, when an override
    // of Id() in a derived class is no longer reachable.
    std::erase(live_->listeners_, listener);
    // Slots are nulled, not erased, so the positions that Dispatch is stepping through do not
    // shift.
    std::replace(live_->walk_.begin(), live_->walk_.end(), const_cast<IGameActivityHandler*>(listener),
                 static_cast<IGameActivityHandler*>(nullptr));
}

void GameActivityCenter::Awake() {
    Singleton<GameActivityCenter>::Awake();
    live_ = this;
}

void GameActivityCenter::LateUpdate() {
    Dispatch();
}

void GameActivityCenter::OnDestroy() {
    // The check keeps a bus that is going away from clearing the pointer after another instance
    // has taken over.
    if (live_ == this) live_ = nullptr;
}

GameActivityCenter::~GameActivityCenter() {
    if (live_ == this) live_ = nullptr;
}

void GameActivityCenter::Dispatch() {
    // With no listener registered nothing is processed, so even always-handled records stay
    // queued.
    if (pending_.empty() || listeners_.empty()) return;
    std::vector<std::string> handledIds;
    // The copy keeps the loop valid when a handler's push makes pending_ reallocate.
    const auto records = pending_;
    for (const auto& record : records) {
        const auto& activity = *record;
        const std::string typeName = SimpleTypeNameOf(typeid(activity));
        walk_.clear();
        for (IGameActivityHandler* listener : listeners_)
            if (Accepts(*listener, typeName)) walk_.push_back(listener);
        // Decided before any handler runs, so a listener that throws or is destroyed does not keep
        // the record pending.
        if (!walk_.empty() || record->IsAlwaysHandled()) handledIds.push_back(record->ActivityId());
        // Indexed: a listener destroyed by an earlier one is cleared from walk_ in place.
        for (std::size_t i = 0; i < walk_.size(); ++i) {
            IGameActivityHandler* listener = walk_[i];
            if (!listener) continue;
            try {
                listener->Handle(record);
            } catch (const std::exception& e) {
                ENGINE_LOG_ERROR("activity bus: a listener failed on {}: {}", typeName, e.what());
            } catch (...) {
                ENGINE_LOG_ERROR("activity bus: a listener failed on {}", typeName);
            }
        }
    }
    walk_.clear();
    // Removes by id instead of clearing the queue, which would also lose records pushed by
    // handlers and those nobody accepted.
    std::erase_if(pending_, [&](const auto& p) {
        return std::find(handledIds.begin(), handledIds.end(), p->ActivityId()) != handledIds.end();
    });
}

} // namespace game
