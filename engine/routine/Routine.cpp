/*
 * Advances a coroutine from one wait to the next and decides when each wait is over. Awaiters
 * store the wait kind, with its deadline, predicate or child, in the promise; a tick reads it
 * back, clears it and resumes the frame. Children hang off their parent's promise, so a tick on
 * the outermost routine walks down to the innermost one still running.
 */
#include "engine/routine/Routine.h"

#include "engine/debug/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

#include <exception>

namespace engine {
namespace {
// Every resume goes through here so that the waits it leaves are stamped with the current phase.
void ResumeStamped(Routine::Handle h) {
    h.resume();
    if (!h.done()) h.promise().suspendStamp = RoutineScheduler::CurrentStamp();
}

bool Ready(const Routine::promise_type& p, WaitKind phase, double scaled, double real) {
    // Stamps are frame * 8 + phase order: a wait begun in frame 10 at order 2 is stamped 82 and
    // can end only from 83 on.
    if (p.suspendStamp >= RoutineScheduler::CurrentStamp()) return false;
    switch (p.wait) {
    case WaitKind::None:
        return phase == WaitKind::NextFrame;
    case WaitKind::NextFrame:
        return phase == WaitKind::NextFrame;
    case WaitKind::ScaledTime:
        return phase == WaitKind::NextFrame && scaled >= p.until;
    case WaitKind::RealTime:
        return phase == WaitKind::NextFrame && real >= p.until;
    case WaitKind::FixedStep:
        return phase == WaitKind::FixedStep;
    case WaitKind::EndOfFrame:
        return phase == WaitKind::EndOfFrame;
    case WaitKind::Predicate:
        return phase == WaitKind::NextFrame && (!p.predicate || p.predicate());
    case WaitKind::Child:
        return false;
    }
    return false;
}
} // namespace

void Routine::promise_type::unhandled_exception() {
    failed = true;
    try {
        // Rethrown only to learn its type. Nothing leaves this handler, so the coroutine ends as
        // done and a waiting parent goes on.
        throw;
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR("routine failed: {}", e.what());
    } catch (...) {
        ENGINE_LOG_ERROR("routine failed with an unknown error");
    }
}

const std::any& Routine::Current() const {
    static const std::any empty;
    return h_ ? h_.promise().current : empty;
}

// Step and Tick work on a copy of the handle: resuming may start other routines, which can move
// the Routine object that holds it, so `this` is not touched after a resume.
bool Routine::Step() {
    return StepHandle(h_);
}

bool Routine::StepHandle(Handle h) {
    if (!h || h.done()) return false;
    auto& p = h.promise();
    if (p.wait == WaitKind::Child && p.child && p.child->IsRunning()) {
        StepHandle(p.child->handle());
        if (p.child->IsRunning()) return true;
    }
    // Cleared before the resume, because the body may at once await another child and fill this
    // slot.
    p.child.reset();
    p.wait = WaitKind::None;
    ResumeStamped(h);
    return !h.done();
}

bool Routine::Tick(WaitKind phase, double scaledTime, double realTime) {
    return TickHandle(h_, phase, scaledTime, realTime);
}

bool Routine::TickHandle(Handle h, WaitKind phase, double scaledTime, double realTime) {
    if (!h || h.done()) return false;
    auto& p = h.promise();
    if (p.wait == WaitKind::Child) {
        if (p.child && p.child->IsRunning()) {
            TickHandle(p.child->handle(), phase, scaledTime, realTime);
            if (p.child->IsRunning()) return true;
        }
        // The child has ended, so the parent resumes in this same pass, with no stamp check.
        p.child.reset();
    } else if (!Ready(p, phase, scaledTime, realTime)) {
        return true;
    }
    p.wait = WaitKind::None;
    p.predicate = nullptr;
    ResumeStamped(h);
    return !h.done();
}

bool Routine::await_ready() {
    if (!h_) return true;
    ResumeStamped(h_); // a child starts at once, up to its first wait
    return h_.done();
}

void Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    auto& p = parent.promise();
    p.wait = WaitKind::Child;
    // The parent's promise now owns the child's frame, so destroying the parent destroys the child
    // too.
    p.child = std::make_unique<Routine>(std::move(*this));
}

void Seconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = WaitKind::ScaledTime;
    // At time 10, a wait of 1.5 gives 11.5. Zero seconds still suspends until a later pass.
    h.promise().until = Time::time() + seconds;
}

void RealSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = WaitKind::RealTime;
    h.promise().until = Time::realtimeSinceStartup() + seconds;
}

} // namespace engine
