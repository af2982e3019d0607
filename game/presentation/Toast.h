#pragma once
// A short message to the player, written to the log.

#include <string_view>

namespace game {

/// Shows a short message (a translated text) to the player.
void ShowToast(std::string_view text);

} // namespace game
