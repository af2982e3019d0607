#include "support/PumpWebRequests.h"

#include "engine/net/WebRequestPump.h"

#include <thread>

namespace test {

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds cap) {
    auto deadline = std::chrono::steady_clock::now() + cap;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        engine::net::WebRequestPump::Instance().Step();
        // A short pause stands in for the rest of a frame, so the loop does not spin the CPU.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

bool PumpUntilDone(const engine::net::WebRequest& request, std::chrono::milliseconds cap) {
    return PumpUntil([&request] { return request.isDone(); }, cap);
}

} // namespace test
