/*
 * Runs a callback after a delay by suspending a routine on this component; the routine holds the
 * callback until then.
 */
#include "game/core/objects/CoroutineFunction.h"

namespace game {
namespace {
engine::Routine DelayedCall(float delay, std::function<void()> action) {
    co_await engine::Seconds{delay};
    if (action) action();
}
} // namespace

void CoroutineFunction::PlayAfterTime(float delay, std::function<void()> action) {
    StartCoroutine(DelayedCall(delay, std::move(action)));
}

} // namespace game
