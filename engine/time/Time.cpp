/*
 * Keeps the frame timing of the whole process in one static state that game code reads through
 * static getters. A frame goes BeginFrame, then NextFixedStep until it returns false, then
 * EndFixedSteps. While a fixed step is active, deltaTime and time answer with fixed-step values
 * instead of frame values.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {
struct State {
    float delta = 0, unscaledDelta = 0, scale = 1, fixedDelta = 0.02f, maxDelta = 1.0f / 3.0f;
    double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0, fixedAccumulator = 0;
    std::int64_t frame = 0;
    bool inFixed = false;
    float savedDelta = 0;
};
State& S() {
    static State s;
    return s;
}
double SteadyNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

float Time::deltaTime() {
    // Slow motion does not shorten the fixed step; it fills the accumulator more slowly, so fewer
    // steps run. Only a scale of 0 reports 0 here.
    return S().inFixed ? S().fixedDelta * (S().scale > 0 ? 1.0f : 0.0f) : S().delta;
}
float Time::unscaledDeltaTime() {
    return S().unscaledDelta;
}
double Time::time() {
    return S().inFixed ? S().fixedTime : S().time;
}
double Time::unscaledTime() {
    return S().unscaledTime;
}
double Time::realtimeSinceStartup() {
    return S().realtime;
}
std::int64_t Time::frameCount() {
    return S().frame;
}
float Time::timeScale() {
    return S().scale;
}
void Time::SetTimeScale(float scale) {
    S().scale = std::max(0.0f, scale);
}
float Time::fixedDeltaTime() {
    return S().fixedDelta;
}
void Time::SetFixedDeltaTime(float seconds) {
    // The floor keeps the step above zero; with a zero step the accumulator would never drain and
    // NextFixedStep would return true forever.
    S().fixedDelta = std::max(0.0001f, seconds);
}
double Time::fixedTime() {
    return S().fixedTime;
}
bool Time::inFixedTimeStep() {
    return S().inFixed;
}
float Time::maximumDeltaTime() {
    return S().maxDelta;
}
void Time::SetMaximumDeltaTime(float seconds) {
    S().maxDelta = std::max(0.001f, seconds);
}

// With the default cap, a 0.5 s stall at scale 0.5 counts as 0.333 s unscaled and 0.167 s scaled,
// enough for eight 0.02 s steps with about 0.007 s carried over. The realtime value is stored as
// given, without the cap.
void Time::BeginFrame(double realDelta, double clockNow) {
    auto& s = S();
    double d = std::clamp(realDelta, 0.0, static_cast<double>(s.maxDelta));
    s.unscaledDelta = static_cast<float>(d);
    s.delta = static_cast<float>(d * s.scale);
    s.time += d * s.scale;
    s.unscaledTime += d;
    s.realtime = clockNow;
    s.fixedAccumulator += d * s.scale;
    ++s.frame;
}

bool Time::NextFixedStep() {
    auto& s = S();
    // A tiny epsilon keeps 0.02 steps from being lost to rounding at exact multiples.
    if (s.fixedAccumulator + 1e-9 < s.fixedDelta) {
        s.inFixed = false;
        return false;
    }
    // Only one step is taken off per call, so the remainder stays for later calls and frames.
    s.fixedAccumulator -= s.fixedDelta;
    s.fixedTime += s.fixedDelta;
    s.inFixed = true;
    return true;
}

void Time::EndFixedSteps() {
    // Clears the flag even when the loop stops before NextFixedStep has returned false.
    S().inFixed = false;
}

void Time::Reset() {
    // Settings such as the scale and step length return to their defaults too, not just the
    // counters.
    S() = State{};
}

RealClock::RealClock() : start_(SteadyNow()) {}
double RealClock::Tick() {
    return SteadyNow() - start_;
}

} // namespace engine
