/*
 * Matches output names against a short list of Bluetooth marks. The opened device's name is tried
 * first, then the sink named in the environment, and one match in either is enough.
 */
#include "game/core/audio/AudioOutputCheck.h"

#include "engine/audio/AudioService.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string>

namespace game {

bool AudioOutputCheck::IsBluetoothName(std::string_view name) {
    std::string lower(name);
    // The lambda takes unsigned char because std::tolower is undefined for the negative char
    // values that non-ASCII bytes can give.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The sound servers' own sink names ("bluez_sink", "bluez_output"), their profile names, and
    // the word the device descriptions carry.
    static constexpr std::array<std::string_view, 5> MARKS = {"bluez", "bluetooth", "a2dp", "hands-free",
                                                              "headset head unit"};
    return std::any_of(MARKS.begin(), MARKS.end(),
                       [&lower](std::string_view mark) { return lower.find(mark) != std::string::npos; });
}

bool AudioOutputCheck::IsBluetoothAudioConnected() {
    // Exists is asked before Get; with no audio service, the environment variable alone decides.
    if (engine::audio::AudioService::Exists() &&
        IsBluetoothName(engine::audio::AudioService::Get().OutputDeviceName()))
        return true;
    const char* sink = std::getenv(SINK_ENVIRONMENT_VARIABLE);
    return sink != nullptr && IsBluetoothName(sink);
}

} // namespace game
