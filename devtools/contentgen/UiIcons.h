#pragma once
// The interface's small pictures: icons (coin, lock, star, heart, play, pause, home, replay, next,
// ad, close, no-network) and the loading screen's pictures.

#include <string>

namespace contentgen {

/// Writes icon_*.png and loading_*.png into `folder`; false when a file could not be written.
bool WriteUiIcons(const std::string& folder);

} // namespace contentgen
