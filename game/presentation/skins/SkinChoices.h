#pragma once
// The player's skin choices given on the command line, until the pickers exist: each one is
// checked against its collection and stored under its kind's in-use key, as a picker would.

#include <string>
#include <vector>

namespace game {

/// Skin ids to put in use (empty: keep the stored choice).
struct SkinChoices {
    /// Character skins; each id goes to the role whose collection lists it.
    std::vector<std::string> characters;
    std::string noteSkin, healthBar, touchEffect, comboText;
};

/// Stores the choices; false with a message (naming the known ids) when one is unknown.
bool ApplySkinChoices(const SkinChoices& choices, std::string& problem);

} // namespace game
