/*
 * Keeps a process-wide switch and one pulse counter per kind; a pulse is counted and logged while
 * the switch is on, and turning it off keeps the counts.
 */
#include "engine/services/Haptics.h"

#include "engine/debug/Log.h"

#include <array>

namespace engine::services {

namespace {
bool gEnabled = true;
std::array<int, 2> gPulses{};

const char* NameOf(HapticPulse kind) {
    return kind == HapticPulse::FAILURE ? "failure" : "medium impact";
}

std::size_t IndexOf(HapticPulse kind) {
    return kind == HapticPulse::FAILURE ? 1 : 0;
}
} // namespace

void Haptics::SetEnabled(bool enabled) {
    gEnabled = enabled;
    ENGINE_LOG_DEBUG("haptics: {}", enabled ? "on" : "off");
}

bool Haptics::IsEnabled() {
    return gEnabled;
}

void Haptics::Pulse(HapticPulse kind) {
    if (!gEnabled) return;
    int& count = gPulses[IndexOf(kind)];
    // Stops at the largest value, since overflowing a signed int is undefined behaviour.
    if (count < INT32_MAX) ++count;
    ENGINE_LOG_DEBUG("haptics: {} pulse", NameOf(kind));
}

int Haptics::PulseCount(HapticPulse kind) {
    return gPulses[IndexOf(kind)];
}

void Haptics::ClearRecord() {
    gPulses = {};
}

} // namespace engine::services
