#pragma once
// The frame loop. One Step is one frame, always in this order:
//   clock → web and media pumps → input snapshot → fixed steps (FixedUpdate, trigger pairs,
//   FixedStep routines) → Start for new components → Update → routines resume → main-thread
//   queue → tweens and animators → LateUpdate → render (or capture) and end-of-frame routines →
//   scene switches and deferred destroys → end of frame (the preference store commits here).
// Engine modules plug into their phase as an EngineSystem.

#include "engine/time/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// A module that runs at fixed points of every frame.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// Web transfers, media decoding, the headless audio pump.
    virtual void OnPumps() {}
    /// Reads input for this frame.
    virtual void OnInput() {}
    /// After each fixed step's FixedUpdate (physics trigger pairs).
    virtual void OnFixedStep() {}
    /// Tweens and animators.
    virtual void OnAnimate() {}
    /// Draws the frame (or captures it headless).
    virtual void OnRender() {}
    /// After the frame's destroys: commits and flushes.
    virtual void OnEndFrame() {}
    /// The engine is shutting down.
    virtual void OnShutdown() {}
    /// Lower runs first within a phase.
    virtual int Order() const { return 0; }
};

/// How a run is set up.
struct EngineConfig {
    bool headless = true;          ///< virtual clock, no window, no audio device
    double frameTime = 1.0 / 60.0; ///< virtual clock step (headless)
    std::uint32_t seed = 1;        ///< seeds engine::Random::Global()
};

/// The frame loop of the run.
class Engine {
public:
    static Engine& Instance();

    /// Prepares a run: resets time, picks the clock, seeds the random generator.
    void Init(const EngineConfig& config);
    const EngineConfig& config() const { return config_; }
    bool headless() const { return config_.headless; }

    /// Runs one frame.
    void Step();
    /// Runs frames until RequestStop or `maxFrames` (0 = no limit). Returns the frames run.
    std::int64_t Run(std::int64_t maxFrames = 0);
    /// Asks the loop to end after the current frame.
    void RequestStop() { stopRequested_ = true; }
    bool stopRequested() const { return stopRequested_; }

    /// The frame rate a window run aims for; 0 or less leaves it to the engine (60).
    void SetTargetFrameRate(int framesPerSecond);
    /// The frame rate set with SetTargetFrameRate (-1 when left to the engine).
    int targetFrameRate() const { return targetFrameRate_; }
    /// Seconds one frame of a window run may take at the target frame rate: the loop that steps
    /// the engine waits out the rest. Headless runs step their virtual clock and ignore it.
    double FrameBudgetSeconds() const;

    /// Sends the application pause (true) or resume (false) to every component.
    void SetApplicationPaused(bool paused);
    /// Ends the run: OnApplicationQuit, every object destroyed, systems shut down.
    void Shutdown();

    /// Adds a module (kept until Shutdown or RemoveSystem).
    void AddSystem(std::shared_ptr<EngineSystem> system);
    void RemoveSystem(const EngineSystem* system);
    /// Runs `fn` on the main thread at the main-thread-queue point of the next frame.
    /// Safe to call from any thread.
    void Post(std::function<void()> fn);
    /// True between the start and the end of a Step.
    bool inFrame() const { return inFrame_; }
    /// Heap allocations the main thread made during the last Step (0 where the counter is not
    /// available, see debug::AllocationCounter).
    std::uint64_t FrameAllocations() const { return frameAllocations_; }

private:
    Engine() = default;
    template <class Fn>
    void ForSystems(Fn fn);
    void ApplySystemChanges();
    void DrainQueue();

    EngineConfig config_;
    std::unique_ptr<Clock> clock_;
    double lastClock_ = 0;
    bool stopRequested_ = false;
    bool inFrame_ = false;
    int targetFrameRate_ = -1;
    std::uint64_t frameAllocations_ = 0;
    std::vector<std::shared_ptr<EngineSystem>> systems_;
    std::vector<std::shared_ptr<EngineSystem>> systemsAdded_; ///< during a phase, for after it
    std::vector<const EngineSystem*> systemsRemoved_;         ///< during a phase, for after it
    bool systemsBusy_ = false;
    std::mutex queueMutex_;
    std::vector<std::function<void()>> queue_;
};

} // namespace engine
