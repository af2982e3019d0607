#pragma once
// Haptic feedback. A desktop has no vibration motor, so this stand-in keeps the player's on/off
// choice and records and logs every pulse the game asks for while feedback is on; the game asks it
// instead of the device so that the choice is honoured wherever a motor exists.

#include <cstdint>

namespace engine::services {

/// The kinds of pulse the game gives.
enum class HapticPulse : std::int32_t {
    MEDIUM_IMPACT = 0, ///< a hit, a held note's tick
    FAILURE = 1,       ///< a lost game
};

/// Process-wide haptics switch and pulse record.
class Haptics {
public:
    /// Turns haptic feedback on or off.
    static void SetEnabled(bool enabled);
    /// Whether haptic feedback is on (on until turned off).
    static bool IsEnabled();

    /// Gives a pulse of that kind: recorded and logged while feedback is on, nothing while it is off.
    static void Pulse(HapticPulse kind);
    /// Pulses of that kind given since the start or the last ClearRecord.
    static int PulseCount(HapticPulse kind);
    /// Forgets the pulses given so far.
    static void ClearRecord();
};

} // namespace engine::services
