#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {
namespace {
std::int64_t gStamp = 0;
}

std::int64_t RoutineScheduler::CurrentStamp() {
    return gStamp;
}
void RoutineScheduler::SetPhase(std::int64_t frame, int phaseOrder) {
    gStamp = frame * 8 + phaseOrder;
}

RoutineScheduler& RoutineScheduler::Instance() {
    static RoutineScheduler s;
    return s;
}

bool RoutineScheduler::HostAlive(const Entry& e) const {
    if (e.detached) return true;
    // Start checked that the host is a component; a reused slot has another generation.
    auto* c = static_cast<Component*>(ObjectRegistry::Get(e.host));
    return c && c->gameObject() && c->gameObject()->activeInHierarchy();
}

RoutineHandle RoutineScheduler::Start(Routine routine, ObjectHandle host) {
    if (routine.IsDone()) return {};
    if (!host.IsNone() && !dynamic_cast<Component*>(ObjectRegistry::Get(host)))
        return {}; // only components host
    std::uint64_t id = nextId_++;
    entries_.push_back(Entry{id, std::move(routine), host, host.IsNone(), false});
    // Runs at once up to its first wait; the scheduler owns it from here.
    ++passDepth_;
    size_t index = entries_.size() - 1;
    entries_[index].routine.Step();
    --passDepth_;
    if (passDepth_ == 0) Compact();
    return RoutineHandle{id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries_)
        if (e.id == handle.id) e.stopped = true;
    if (passDepth_ == 0) Compact();
}

void RoutineScheduler::StopAll(ObjectHandle host) {
    for (auto& e : entries_)
        if (!e.detached && e.host == host) e.stopped = true;
    if (passDepth_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (const auto& e : entries_)
        if (e.id == handle.id) return !e.stopped && e.routine.IsRunning();
    return false;
}

void RoutineScheduler::RunPhase(WaitKind phase) {
    ++passDepth_;
    double scaled = Time::time();
    double real = Time::realtimeSinceStartup();
    size_t count = entries_.size(); // routines started during the pass already ran once
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].stopped) continue;
        if (!HostAlive(entries_[i])) {
            entries_[i].stopped = true;
            continue;
        }
        // Index access each time: a routine may start others, which can move the vector.
        if (!entries_[i].routine.Tick(phase, scaled, real)) entries_[i].stopped = true;
    }
    --passDepth_;
    if (passDepth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
    // Moving the finished ones out first: destroying a frame may run destructors that start or
    // stop routines. The moved-out entries go to a kept buffer (a nested call gets its own), and
    // the live ones close up in place, in order, so a steady frame allocates nothing.
    std::vector<Entry> nested;
    const bool outermost = !compacting_;
    std::vector<Entry>& dead = outermost ? dead_ : nested;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.stopped && e.routine.IsRunning()) {
            if (kept != i) entries_[kept] = std::move(e);
            ++kept;
        } else {
            dead.push_back(std::move(e));
        }
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
    compacting_ = true;
    dead.clear();
    if (outermost) compacting_ = false;
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
        return !e.stopped && e.routine.IsRunning();
    }));
}

void RoutineScheduler::Clear() {
    std::vector<Entry> dead;
    dead.swap(entries_);
    dead.clear();
}

} // namespace engine
