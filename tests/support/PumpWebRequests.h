#pragma once
// Bounded waits on web requests for tests: step the pump until a condition holds or a real-time
// cap passes, so a broken request fails the test instead of hanging it.

#include "engine/net/WebRequest.h"

#include <chrono>
#include <functional>

namespace test {

/// Steps WebRequestPump until done() is true or the cap passes; returns done().
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds cap = std::chrono::seconds(10));
/// Steps WebRequestPump until the request is done or the cap passes; returns isDone().
bool PumpUntilDone(const engine::net::WebRequest& request,
                   std::chrono::milliseconds cap = std::chrono::seconds(10));

} // namespace test
