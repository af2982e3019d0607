/*
 * Lets the OSTREBAY_AUDIO_WIRELESS variable override the Bluetooth check, which is consulted only
 * when the variable is absent.
 */
#include "game/core/settings/OutputDevice.h"

#include "game/core/audio/AudioOutputCheck.h"
#include "game/core/config/ConfigValueParse.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace game {

bool OutputDevice::IsWireless() {
    const char* value = std::getenv(WIRELESS_ENVIRONMENT_VARIABLE);
    if (!value) return AudioOutputCheck::IsBluetoothAudioConnected();
    std::string text(value);
    // Lowercasing makes "YES" match "yes"; taking unsigned char keeps tolower defined for bytes
    // above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "yes" || text == "on") return true;
    return config_parse::ParseBool(text).value_or(false);
}

} // namespace game
