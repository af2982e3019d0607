#pragma once
// The effects the game asks for by name are played with the placeholder sounds the build generates
// ("sounds/..."): each known name maps to the generated sound closest to its use. A clip packaged
// under "Audio/" + name always wins.

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The resource path of the generated sound standing in for the effect `name`; none for other names.
std::optional<std::string> PlaceholderSoundPath(std::string_view name);

} // namespace game
