#pragma once
// Files of the persistent data folder: downloaded bundles, cached pictures and data. Callers pass
// absolute paths built under the data folder (or paths relative to it); a path that resolves
// anywhere else is refused, so an address or id from a server cannot reach other files. Writes
// replace whole files. No error reaches the caller as an exception: writes answer the empty text,
// reads an empty value.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// File section of the player data.
class FileStore {
public:
    /// The path inside the data folder: an absolute path under it, or a path relative to it. Empty
    /// (logged) when the path is empty or resolves outside the folder, links included.
    static std::optional<std::filesystem::path> ResolveInDataFolder(std::string_view path);

    /// Replaces the file with the bytes, creating its folder when missing; the path on success, the
    /// empty text (logged) on any failure.
    std::string WriteFile(std::string_view path, std::span<const std::uint8_t> bytes) const;
    /// As WriteFile, for text.
    std::string WriteText(std::string_view path, std::string_view text) const;
    /// All bytes of the file; empty (logged) when it cannot be read or lies outside the folder.
    std::optional<std::vector<std::uint8_t>> ReadFile(std::string_view path) const;
    /// The path is a file inside the data folder.
    bool FileExists(std::string_view path) const;
    /// Deletes the file when it exists.
    void DeleteFile(std::string_view path) const;
    /// Deletes the folder and everything below it when it exists. The data folder itself is never
    /// deleted this way.
    void DeleteDirectory(std::string_view path) const;
};

} // namespace game
