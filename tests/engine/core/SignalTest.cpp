// A signal's handlers may connect and disconnect handlers, themselves included, while it fires:
// a removed handler does not run again (even later in the same firing), a new one runs from the
// next firing, and a handler that removes itself finishes its own call.

#include "engine/core/Signal.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

TEST(SignalTest, HandlersChangedWhileItFiresTakeEffectAsTheyShould) {
    engine::Signal<int> signal;
    std::string order;
    engine::SignalConnection self = 0, later = 0;
    // Holds state in its capture, so removing it while it runs would free what it is using.
    auto big = std::make_shared<std::string>("a");
    self = signal.Connect([&, big](int n) {
        signal.Disconnect(self);
        order += *big + std::to_string(n);
    });
    signal.Connect([&](int n) {
        order += "b" + std::to_string(n);
        signal.Disconnect(later);
        signal.Connect([&](int m) { order += "n" + std::to_string(m); });
    });
    later = signal.Connect([&](int n) { order += "l" + std::to_string(n); });
    signal.Emit(1);
    EXPECT_EQ(order, "a1b1") << "the later handler was removed before its turn";
    EXPECT_EQ(signal.Count(), 2u);
    order.clear();
    signal.Emit(2);
    EXPECT_EQ(order, "b2n2");
}

TEST(SignalTest, AFiringInsideAFiringCallsEachHandlerOnceAndKeepsItsChanges) {
    engine::Signal<> signal;
    int outer = 0, inner = 0;
    bool nested = false;
    signal.Connect([&] {
        ++outer;
        if (!nested) {
            nested = true;
            signal.Emit();
        }
    });
    signal.Connect([&] { ++inner; });
    signal.Emit();
    EXPECT_EQ(outer, 2);
    EXPECT_EQ(inner, 2);
    signal.Clear();
    signal.Emit();
    EXPECT_EQ(outer, 2);
    EXPECT_EQ(signal.Count(), 0u);
}

} // namespace
