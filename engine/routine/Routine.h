#pragma once
// Routine: a C++20 coroutine the engine resumes once per frame. A routine awaits what it needs:
//   co_await NextFrame{};            // the next frame, after Update
//   co_await Seconds{1.5f};          // game time (scaled by Time::timeScale)
//   co_await RealSeconds{1.5f};      // unscaled time
//   co_await FixedStep{};            // after the next fixed step
//   co_await EndOfFrame{};           // after this frame is rendered
//   co_await Until{[&]{ return ready; }};
//   co_await Wait(operation);        // any shared_ptr<T> whose T has IsDone()
//   co_await Child();                // runs a child routine to its end
//   co_yield value;                  // reports a value to a parent that steps this routine
// Routines are started on a component (they end with it) or on the detached host.
//
// Caution (GCC 12): a lambda that owns resources (captures a shared_ptr or a string by value),
// written inline inside a co_await expression, may be destroyed twice. Name the awaiter first:
//   Until ready{[sp] { return sp->done; }};
//   co_await ready;

#include "engine/routine/RoutineFramePool.h"

#include <any>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// What a suspended routine waits for.
enum class WaitKind { None, NextFrame, ScaledTime, RealTime, FixedStep, EndOfFrame, Predicate, Child };

/// Identifies a started routine (to stop it).
struct RoutineHandle {
    std::uint64_t id = 0;
    constexpr bool operator==(const RoutineHandle&) const = default;
    explicit operator bool() const { return id != 0; }
};

/// A coroutine that the engine steps. Move-only; owns its frame.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;                // time to reach for ScaledTime / RealTime
        std::function<bool()> predicate; // for Predicate
        std::unique_ptr<Routine> child;  // for Child
        std::any current;                // last co_yield value
        bool failed = false;
        std::int64_t suspendStamp = -1; // phase in which it last waited

        // Frames come from the thread's kept frames: starting a routine in play allocates nothing.
        static void* operator new(std::size_t size) { return RoutineFramePool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            RoutineFramePool::Free(frame, size);
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        template <class T>
        std::suspend_always yield_value(T&& value) {
            current = std::forward<T>(value);
            wait = WaitKind::NextFrame;
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// True when there is a coroutine and it has not finished.
    bool IsRunning() const { return h_ && !h_.done(); }
    /// True when it ran to its end (or there never was one).
    bool IsDone() const { return !h_ || h_.done(); }
    /// Resumes once, whatever it waits for; false once it has ended. This is how a parent steps
    /// a child itself and reads what the child reports (Current).
    bool Step();
    /// The value of the last co_yield (empty when none).
    const std::any& Current() const;
    /// The value of the last co_yield as T, or fallback.
    template <class T>
    T CurrentAs(T fallback = T{}) const {
        if (const T* v = std::any_cast<T>(&Current())) return *v;
        return fallback;
    }

    /// Advances the routine if what it waits for has come (called by the scheduler).
    /// Returns false once the routine has ended.
    bool Tick(WaitKind phase, double scaledTime, double realTime);
    /// Ends the routine without resuming it.
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    /// Access for awaiters.
    Handle handle() const { return h_; }

    // Awaiting a routine runs it as a child: it starts at once and the parent resumes when it ends.
    bool await_ready();
    void await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const {}

private:
    static bool StepHandle(Handle h);
    static bool TickHandle(Handle h, WaitKind phase, double scaledTime, double realTime);
    explicit Routine(Handle h) : h_(h) {}
    Handle h_{};
};

/// Awaitables. Each one records its wait in the awaiting routine's promise.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::NextFrame; }
    void await_resume() const noexcept {}
};

/// Waits for game (scaled) seconds; a timeScale of 0 holds it.
struct Seconds {
    double seconds = 0;
    explicit Seconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits for real (unscaled) seconds.
struct RealSeconds {
    double seconds = 0;
    explicit RealSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits until after the next fixed step.
struct FixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::FixedStep; }
    void await_resume() const noexcept {}
};

/// Waits until this frame has been rendered.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::EndOfFrame; }
    void await_resume() const noexcept {}
};

/// Waits until a condition holds (checked once per frame, after Update).
struct Until {
    std::function<bool()> predicate;
    explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return !predicate || predicate(); }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = WaitKind::Predicate;
        h.promise().predicate = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

/// Waits until an asynchronous operation reports IsDone().
template <class T>
Until Wait(std::shared_ptr<T> operation) {
    return Until([op = std::move(operation)] { return !op || op->IsDone(); });
}

} // namespace engine
