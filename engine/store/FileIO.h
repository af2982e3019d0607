#pragma once
// Whole-file reads and writes. A write goes to a temporary file beside the target and is then
// renamed over it, so a reader never sees half a file and a crash leaves the old one intact; the
// folder is synced after the rename so that the new name survives a power loss too.
//
// Only a regular file (or nothing) is ever replaced. A target that is something else - a device
// such as /dev/null, a FIFO, a symbolic link - is written through instead: renaming over it would
// put a plain file in its place.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::store {

/// Reads a whole regular file as text; empty optional when it cannot be read or is something else
/// (a folder, a FIFO, a device), with `reason` (when given) saying why.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path, std::string* reason = nullptr);
/// Reads a whole file as bytes; empty optional when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadBinaryFile(const std::filesystem::path& path);
/// Replaces the file with the given bytes (parent folders created), or writes them through to a
/// target that is not a regular file. False on any failure; `reason` (when given) says why.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                     std::string* reason = nullptr);
/// The same for bytes.
bool WriteFileAtomic(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                     std::string* reason = nullptr);

/// Why the path cannot take an output (a folder, a parent that is no folder, no write access), or
/// empty when it looks writable. For checking command-line outputs before a long run.
std::string OutputPathProblem(const std::filesystem::path& path);

/// True for the names the writers here give their temporary files ("<name>.<6 chars>.tmp", and
/// downloads' "<name>.<6 chars>.part"), and the older fixed "<name>.tmp".
bool IsTemporaryFileName(std::string_view fileName);

/// An output produced under a temporary name by a writer that wants a path of its own (an image or
/// sound library), then put in place as WriteFileAtomic does. The temporary file is locked while it
/// is written, so that a start sweeping what killed runs left (ClearAbandonedOutputTemporaries)
/// keeps it.
class OutputFile {
public:
    OutputFile() = default;
    /// Removes a temporary file that was never committed.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    /// Creates the temporary file for `target`: beside it when the target is a regular file or
    /// missing, in the temporary folder when it is written through. False (see error()) when the
    /// target cannot take an output.
    bool Begin(const std::filesystem::path& target);
    /// Where the writer puts the bytes (empty before Begin).
    const std::filesystem::path& TempPath() const { return temp_; }
    /// Syncs the temporary file and renames it over the target (then syncs the folder), or copies
    /// it through to a target that is not a regular file. False (see error()) on any failure.
    bool Commit();
    /// Removes the temporary file; the target stays as it was.
    void Discard();
    /// Why the last Begin or Commit failed.
    const std::string& error() const { return error_; }

private:
    void ReleaseLock();

    std::filesystem::path target_;
    std::filesystem::path temp_;
    int lockFd_ = -1; // held while temp_ is being written (see OutputTemporaries.h)
    bool writeThrough_ = false;
    std::string error_;
};

/// Syncs a folder, so that renames and removals inside it are on disk. False when it cannot be.
bool SyncFolder(const std::filesystem::path& folder);

} // namespace engine::store
