#pragma once
// Whether the player hears the game through a Bluetooth output, which lags by a few hundred
// milliseconds and so keeps a note delay of its own. It is read from the output the mixer opened:
// the name the sound server gives the default device, or the sink it was told to play to.

#include <string_view>

namespace game {

/// The Bluetooth output check.
class AudioOutputCheck {
public:
    AudioOutputCheck() = delete;

    /// The sound server's sink chosen for this run (PulseAudio and PipeWire both read it).
    static constexpr const char* SINK_ENVIRONMENT_VARIABLE = "PULSE_SINK";

    /// True when the output in use is a Bluetooth device: the opened device's name, or the sink
    /// named for the run, names one.
    static bool IsBluetoothAudioConnected();
    /// True when a device or sink name is that of a Bluetooth output ("bluez_output.…",
    /// "… (A2DP)", "Bluetooth headset", case aside).
    static bool IsBluetoothName(std::string_view name);
};

} // namespace game
