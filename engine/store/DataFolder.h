#pragma once
// The persistent data folder: every file the game keeps lives under one root, and every path
// from game code goes through Resolve so that nothing can reach outside it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::store {

/// The persistent data folder of this run.
class DataFolder {
public:
    /// Sets the root (created if missing). Returns false when it cannot be created.
    static bool SetRoot(const std::filesystem::path& root);
    /// The root; defaults to $XDG_DATA_HOME/ostrebay (or ~/.local/share/ostrebay) when never set.
    static const std::filesystem::path& Root();
    /// The default root for this user, from the environment.
    static std::filesystem::path DefaultRoot();
    /// Resolves a path relative to the root ("MusicData/a.ogg", "/bundles/x"; a leading slash is
    /// taken as relative). Empty when the result would lie outside the root (".." segments, an
    /// absolute path elsewhere, or a symbolic link that leads out).
    static std::optional<std::filesystem::path> Resolve(std::string_view relative);
};

} // namespace engine::store
