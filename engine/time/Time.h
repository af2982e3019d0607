#pragma once
// Frame time as game code reads it: scaled and unscaled deltas, the time scale (0 pauses, 0.5 is
// slow motion), the fixed step, time since start and the frame count. The frame loop advances it.

#include <cstdint>

namespace engine {

/// Frame timing of the current run.
class Time {
public:
    /// Scaled seconds of this frame (0 when paused); inside FixedUpdate, the fixed step.
    static float deltaTime();
    /// Real seconds of this frame, whatever the time scale.
    static float unscaledDeltaTime();
    /// Scaled seconds since start (double for long runs).
    static double time();
    /// Unscaled seconds since start.
    static double unscaledTime();
    /// Seconds since start of the clock that drives the run (virtual in headless runs).
    static double realtimeSinceStartup();
    /// Frames begun since start.
    static std::int64_t frameCount();
    /// Scale applied to game time; clamped at 0.
    static float timeScale();
    static void SetTimeScale(float scale);
    /// Length of one fixed step (default 0.02 s).
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    /// Scaled time of the current fixed step.
    static double fixedTime();
    /// True while FixedUpdate runs.
    static bool inFixedTimeStep();
    /// Largest delta a frame may have (long stalls are cut to this; default 1/3 s).
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    /// Frame loop only: begins a frame that lasted `realDelta` seconds of the run's clock.
    static void BeginFrame(double realDelta, double clockNow);
    /// Frame loop only: the number of fixed steps due this frame, consumed one by one.
    static bool NextFixedStep();
    /// Frame loop only: ends the fixed steps of this frame.
    static void EndFixedSteps();
    /// Back to the state of a fresh run (tests).
    static void Reset();
};

/// Source of the run's time: the real clock in window runs, a virtual one in headless runs.
class Clock {
public:
    virtual ~Clock() = default;
    /// Advances (virtual) or reads (real) the clock; returns seconds since it started.
    virtual double Tick() = 0;
};

/// Virtual clock: each tick adds the fixed frame time, so runs repeat exactly.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(double frameTime = 1.0 / 60.0) : frameTime_(frameTime) {}
    double Tick() override { return now_ += frameTime_; }
    double frameTime() const { return frameTime_; }

private:
    double frameTime_;
    double now_ = 0;
};

/// Real clock (monotonic).
class RealClock final : public Clock {
public:
    RealClock();
    double Tick() override;

private:
    double start_;
};

} // namespace engine
