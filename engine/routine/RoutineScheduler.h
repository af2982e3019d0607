#pragma once
// Keeps the started routines and resumes them at their phase of the frame. A routine hosted by a
// component ends when that component is destroyed or its object is deactivated.

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <vector>

namespace engine {

/// The engine's routine scheduler (one per run).
class RoutineScheduler {
public:
    static RoutineScheduler& Instance();

    /// Starts a routine hosted by the object behind `host` (a component) and runs it to its
    /// first wait. A none host makes it detached: it runs until it ends or is stopped.
    RoutineHandle Start(Routine routine, ObjectHandle host);
    /// Starts a routine on the detached host (survives scene loads).
    RoutineHandle StartDetached(Routine routine) { return Start(std::move(routine), ObjectHandle{}); }
    /// Stops a routine; it is never resumed again.
    void Stop(RoutineHandle handle);
    /// Stops every routine of one host.
    void StopAll(ObjectHandle host);
    /// True while the routine is known and not ended.
    bool IsRunning(RoutineHandle handle) const;
    /// Resumes the routines waiting for this phase (FixedStep, NextFrame/time/predicate, EndOfFrame).
    void RunPhase(WaitKind phase);
    /// Number of routines alive.
    std::size_t Count() const;
    /// Ends every routine (shutdown and tests).
    void Clear();

    /// Stamp of the phase now running: a routine never resumes in the pass in which it waited.
    static std::int64_t CurrentStamp();
    /// Sets the stamp for the phase now starting (the frame loop calls it).
    static void SetPhase(std::int64_t frame, int phaseOrder);

private:
    struct Entry {
        std::uint64_t id;
        Routine routine;
        ObjectHandle host;
        bool detached;
        bool stopped;
    };
    bool HostAlive(const Entry& e) const;
    void Compact();

    std::vector<Entry> entries_;
    std::vector<Entry> dead_; ///< Compact's kept buffer
    bool compacting_ = false;
    std::uint64_t nextId_ = 1;
    int passDepth_ = 0;
};

} // namespace engine
