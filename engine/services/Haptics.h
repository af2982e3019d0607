#pragma once
// Haptic feedback. A desktop has no vibration motor, so this stand-in only keeps the player's
// on/off choice and logs it; the game asks it instead of the device so that the choice is
// honoured wherever a motor exists.

namespace engine::services {

/// Process-wide haptics switch.
class Haptics {
public:
    /// Turns haptic feedback on or off.
    static void SetEnabled(bool enabled);
    /// Whether haptic feedback is on (on until turned off).
    static bool IsEnabled();
};

} // namespace engine::services
