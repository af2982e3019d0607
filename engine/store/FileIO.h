#pragma once
// Whole-file reads and writes. A write goes to a temporary file beside the target and is then
// renamed over it, so a reader never sees half a file and a crash leaves the old one intact.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::store {

/// Reads a whole file as text; empty optional when it cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);
/// Reads a whole file as bytes; empty optional when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadBinaryFile(const std::filesystem::path& path);
/// Replaces the file with the given bytes (parent folders created). False on any failure.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
/// Replaces the file with the given bytes (parent folders created). False on any failure.
bool WriteFileAtomic(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace engine::store
