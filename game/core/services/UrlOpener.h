#pragma once
// Opening an address in the system browser or store: handed to the desktop's opener (http and
// https only, as one argument, no shell), logged and recorded.

#include <string>
#include <string_view>

namespace game {

/// Opens the address outside the game; a refused address is logged and opens nothing.
void OpenUrl(std::string_view url);
/// The address last opened in this run; empty when none.
const std::string& LastOpenedUrl();

} // namespace game
