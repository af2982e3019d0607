#pragma once
// Which kind of audio output the player hears, for the note delay kept per output. Wireless
// outputs lag by a few hundred milliseconds, so they get a delay setting of their own. The output
// the mixer opened says (AudioOutputCheck); the environment variable OSTREBAY_AUDIO_WIRELESS
// ("1", "true", "yes" or "on"; anything else for no), when set, answers in its place.

namespace game {

/// The audio output in use.
class OutputDevice {
public:
    OutputDevice() = delete;

    /// Environment variable that marks the output as wireless.
    static constexpr const char* WIRELESS_ENVIRONMENT_VARIABLE = "OSTREBAY_AUDIO_WIRELESS";

    /// True when the sound goes to a wireless output (a headset or speaker over radio).
    static bool IsWireless();
};

} // namespace game
