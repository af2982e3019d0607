#pragma once
// The temporary files an output is written under before it is put in place: beside the target as
// "<target>.ostrebay.XXXXXX.tmp", or, for a target written through (a device, a FIFO), in the
// system's temporary folder as "ostrebay-output.XXXXXX.tmp". Each is held under an exclusive lock
// (flock) by the process writing it for as long as it writes: a killed run drops the lock with its
// life, so a later start can tell what a dead run left from what a running one still writes, and
// clears only the former.

#include <filesystem>
#include <vector>

namespace engine::store {

/// A locked temporary file for an output.
struct OutputTemporary {
    std::filesystem::path path; ///< empty when none could be made (errno says why)
    int lockFd = -1;            ///< holds the lock; the owner closes it once the file is gone or renamed
};

/// Creates the temporary file (mode 0644) of an output to `target`, and locks it.
OutputTemporary CreateOutputTemporary(const std::filesystem::path& target, bool writeThrough);
/// Removes the temporaries that runs killed while writing left: those beside each target and those
/// of write-through outputs. Only files of this user with exactly these names and held by no
/// running process are removed.
void ClearAbandonedOutputTemporaries(const std::vector<std::filesystem::path>& targets);

} // namespace engine::store
