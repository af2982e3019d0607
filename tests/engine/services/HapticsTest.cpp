/*
 * Checks that Haptics counts pulses per kind and ignores those sent while feedback is off; switch
 * and counters are static, so the test sets both before relying on them.
 */
#include "engine/services/Haptics.h"

#include <gtest/gtest.h>

namespace {
using engine::services::HapticPulse;
using engine::services::Haptics;

TEST(HapticsTest, PulsesAreRecordedByKindOnlyWhileFeedbackIsOn) {
    Haptics::ClearRecord();
    Haptics::SetEnabled(true);
    Haptics::Pulse(HapticPulse::MEDIUM_IMPACT);
    Haptics::Pulse(HapticPulse::MEDIUM_IMPACT);
    Haptics::Pulse(HapticPulse::FAILURE);
    Haptics::SetEnabled(false);
    // Sent while off, so the FAILURE count below stays at 1.
    Haptics::Pulse(HapticPulse::FAILURE);
    EXPECT_EQ(Haptics::PulseCount(HapticPulse::MEDIUM_IMPACT), 2);
    EXPECT_EQ(Haptics::PulseCount(HapticPulse::FAILURE), 1);
    Haptics::SetEnabled(true);
    Haptics::ClearRecord();
    EXPECT_EQ(Haptics::PulseCount(HapticPulse::MEDIUM_IMPACT), 0);
    EXPECT_EQ(Haptics::PulseCount(HapticPulse::FAILURE), 0);
}

} // namespace
