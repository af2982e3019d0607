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
    /// Name of the lock file in the root that a running instance holds.
    static constexpr std::string_view LOCK_FILE_NAME = "ostrebay.lock";

    /// Outcome of Claim.
    enum class ClaimResult {
        Ok,       ///< the folder is this process's
        Unusable, ///< it cannot be created, is no folder, or cannot be written
        InUse,    ///< another running instance holds it
    };

    /// Makes `root` the data folder of this process and holds it until the process ends: the
    /// folder is created when missing, locked against a second instance (flock on LOCK_FILE_NAME;
    /// the lock goes with the process, however it ends), and cleared of the temporary files that a
    /// killed run left behind. `problem` says why when the result is not Ok. Call once at start.
    static ClaimResult Claim(const std::filesystem::path& root, std::string& problem);
    /// Sets the root (created if missing). Returns false when it cannot be created. Takes no lock:
    /// for tests and tools; the game itself uses Claim.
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
