#pragma once
// Opening an address in the system browser or store. The desktop build has no store to hand the
// address to, so it is logged and remembered; this is the one place to replace when a platform
// service exists.

#include <string>
#include <string_view>

namespace game {

/// Opens the address outside the game (here: logs it and keeps it as the last opened address).
void OpenUrl(std::string_view url);
/// The address last given to OpenUrl in this run; empty when none.
const std::string& LastOpenedUrl();

} // namespace game
