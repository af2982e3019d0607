#pragma once
// Globally unique identifiers in their standard text form, for the identities of activity records
// and listeners. They come from a generator of their own, so making one never moves the seeded
// game-wide random sequence that headless replays depend on.

#include <string>

namespace game {

/// A new random (version 4) identifier as "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower case.
std::string NewGuidText();

} // namespace game
