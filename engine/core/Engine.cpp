/*
 * Drives the program frame by frame. Run repeats Step, and Step interleaves the registered
 * systems, the world's components and the routine scheduler in a fixed order, leaving scene
 * switches and deferred destroys until after rendering. Systems stay sorted by Order; a change to
 * their list made while it is being walked is parked until the walk ends. Functions handed over
 * with Post wait in a mutex-guarded queue that one point of the frame empties.
 */
#include "engine/core/Engine.h"

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/debug/AllocationCounter.h"
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

namespace engine {

Engine& Engine::Instance() {
    static Engine e;
    return e;
}

void Engine::Init(const EngineConfig& config) {
    config_ = config;
    Time::Reset();
    if (config.headless)
        clock_ = std::make_unique<VirtualClock>(config.frameTime);
    else
        clock_ = std::make_unique<RealClock>();
    // From zero, the first Step's delta is the new clock's whole first reading.
    lastClock_ = 0;
    stopRequested_ = false;
    RoutineScheduler::SetPhase(0, 0); // a new run starts its routine stamps again
    Random::Global().Seed(config.seed);
}

template <class Fn>
void Engine::ForSystems(Fn fn) {
    // Walked in place: systems added or removed by a system wait until the outermost phase has
    // ended, so a phase runs the systems it began with (a removed one stays alive until then).
    const bool outermost = !systemsBusy_;
    systemsBusy_ = true;
    const std::size_t n = systems_.size();
    for (std::size_t i = 0; i < n; ++i) fn(*systems_[i]);
    // A phase started from inside another finds the flag already set and leaves it alone, so the
    // list cannot change under the outer loop's index.
    if (outermost) {
        systemsBusy_ = false;
        ApplySystemChanges();
    }
}

void Engine::ApplySystemChanges() {
    if (systemsRemoved_.empty() && systemsAdded_.empty()) return;
    // Removals go first, so a system removed and then added again within one phase ends up
    // registered.
    for (const EngineSystem* gone : systemsRemoved_)
        std::erase_if(systems_, [&](const auto& s) { return s.get() == gone; });
    systemsRemoved_.clear();
    for (auto& added : systemsAdded_) systems_.push_back(std::move(added));
    systemsAdded_.clear();
    // The stable sort keeps systems of equal Order in the sequence they were added.
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
}

void Engine::Step() {
    const std::uint64_t allocationsBefore = debug::AllocationCounter::ThisThread();
    // Without a clock, on a first Step or after Shutdown, the run starts from the stored config,
    // which is headless by default.
    if (!clock_) Init(config_);
    inFrame_ = true;
    SceneManager::SetInFrame(true);
    double now = clock_->Tick();
    Time::BeginFrame(now - lastClock_, now);
    lastClock_ = now;
    const std::int64_t frame = Time::frameCount();
    auto& world = World::Instance();
    auto& routines = RoutineScheduler::Instance();

    RoutineScheduler::SetPhase(frame, 0);
    ForSystems([](EngineSystem& s) { s.OnPumps(); });
    SceneManager::UpdateLoads();
    ForSystems([](EngineSystem& s) { s.OnInput(); });

    // May loop zero, one or several times in a frame; each round finishes components, systems and
    // routines before the next begins.
    while (Time::NextFixedStep()) {
        world.RunFixedUpdate();
        ForSystems([](EngineSystem& s) { s.OnFixedStep(); });
        RoutineScheduler::SetPhase(frame, 1);
        routines.RunPhase(WaitKind::FixedStep);
    }
    Time::EndFixedSteps();

    RoutineScheduler::SetPhase(frame, 2);
    world.RunStarts();
    world.RunUpdate();
    RoutineScheduler::SetPhase(frame, 3);
    routines.RunPhase(WaitKind::NextFrame);
    DrainQueue();
    ForSystems([](EngineSystem& s) { s.OnAnimate(); });
    world.RunLateUpdate();
    ForSystems([](EngineSystem& s) { s.OnRender(); });
    RoutineScheduler::SetPhase(frame, 4);
    routines.RunPhase(WaitKind::EndOfFrame);

    SceneManager::ApplyPending();
    world.FlushDestroys();
    // Both frame flags drop before OnEndFrame, so systems committing there already see inFrame()
    // as false.
    SceneManager::SetInFrame(false);
    inFrame_ = false;
    RoutineScheduler::SetPhase(frame, 5);
    ForSystems([](EngineSystem& s) { s.OnEndFrame(); });
    frameAllocations_ = debug::AllocationCounter::ThisThread() - allocationsBefore;
}

std::int64_t Engine::Run(std::int64_t maxFrames) {
    std::int64_t frames = 0;
    // Forgets a stop asked for before the call. With Run(3) and a stop requested during the second
    // frame, that frame still completes and 2 is returned.
    stopRequested_ = false;
    while (!stopRequested_ && (maxFrames <= 0 || frames < maxFrames)) {
        Step();
        ++frames;
    }
    return frames;
}

void Engine::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate_ = framesPerSecond > 0 ? framesPerSecond : -1;
}

double Engine::FrameBudgetSeconds() const {
    constexpr int DEFAULT_FRAME_RATE = 60;
    // A target of 30 gives about 0.033 s; -1 falls back to 60, about 0.017 s.
    return 1.0 / (targetFrameRate_ > 0 ? targetFrameRate_ : DEFAULT_FRAME_RATE);
}

void Engine::SetApplicationPaused(bool paused) {
    World::Instance().BroadcastPause(paused);
}

void Engine::Shutdown() {
    // Components hear of the quit while their objects still exist; systems shut down only after
    // the world is cleared.
    World::Instance().BroadcastQuit();
    RoutineScheduler::Instance().Clear();
    World::Instance().Clear();
    SceneManager::Reset();
    ForSystems([](EngineSystem& s) { s.OnShutdown(); });
    systems_.clear();
    systemsAdded_.clear();
    systemsRemoved_.clear();
    {
        std::lock_guard lock(queueMutex_);
        // Posted functions that have not run yet are dropped, not called.
        queue_.clear();
    }
    clock_.reset();
    inFrame_ = false;
}

void Engine::AddSystem(std::shared_ptr<EngineSystem> system) {
    if (!system) return;
    if (systemsBusy_) {
        systemsAdded_.push_back(std::move(system));
        return;
    }
    systems_.push_back(std::move(system));
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
}

void Engine::RemoveSystem(const EngineSystem* system) {
    if (systemsBusy_) {
        // A system added earlier in the same phase is taken off the waiting list, so it never
        // runs.
        std::erase_if(systemsAdded_, [&](const auto& s) { return s.get() == system; });
        systemsRemoved_.push_back(system);
        return;
    }
    std::erase_if(systems_, [&](const auto& s) { return s.get() == system; });
}

void Engine::Post(std::function<void()> fn) {
    std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(fn));
}

void Engine::DrainQueue() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(queueMutex_);
        // Swapping the queue out lets the functions run without the lock: one that calls Post does
        // not deadlock, and its new work waits for the next drain.
        work.swap(queue_);
    }
    for (auto& fn : work)
        if (fn) fn();
}

} // namespace engine
