#pragma once
// Ids that become parts of file names (song ids in "/bundles/" + id, audio ids in "/MusicData/" + id).
// They come from catalogues fetched over the network, so an id must not be able to name a folder
// or step out of one.

#include <string_view>

namespace game {

/// Checks for ids that are joined into file paths.
class PathId {
public:
    PathId() = delete;

    /// True when the id holds no "/", no "\" and no "..".
    static bool IsSafe(std::string_view id);
    /// IsSafe, logging a warning that names the use when it is not.
    static bool CheckSafe(std::string_view id, std::string_view use);
};

} // namespace game
