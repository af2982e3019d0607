#pragma once
// Resource paths are relative, '/'-separated names without extension ("maps/tutorial"). They
// often come from data (a catalogue names a stage), so they are checked before any file is
// touched: a path that climbs out ("..") or names an absolute location is refused.

#include <optional>
#include <string>
#include <string_view>

namespace engine::res {

/// The canonical form of a resource path ("./a//b/" -> "a/b"), or empty when it is refused:
/// empty, absolute, or holding a ".." segment.
std::optional<std::string> NormalizeResourcePath(std::string_view path);

} // namespace engine::res
