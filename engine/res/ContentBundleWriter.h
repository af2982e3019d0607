#pragma once
// Writes content bundles (see ContentBundle): the devtools packer and the content server make
// them; the game only reads them.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace engine::res {

/// One entry of a bundle to write: its name inside the bundle and its bytes.
struct BundleEntry {
    std::string name;
    std::string bytes;
};

/// Writes the entries as a zip at `file` (replacing it through a temporary). Entries with unsafe
/// names are refused. False (logged) on any failure.
bool WriteContentBundle(const std::filesystem::path& file, const std::vector<BundleEntry>& entries);

/// Every file under `folder`, named by its path relative to it, sorted by name.
std::vector<BundleEntry> ReadBundleFolder(const std::filesystem::path& folder);

} // namespace engine::res
