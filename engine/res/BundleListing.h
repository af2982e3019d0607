#pragma once
// What a content bundle's archive lists, checked before anything of it is written: every file
// entry's name is safe, and the archive keeps within ContentBundle's bounds on entries, unpacked
// bytes and expansion. The listing's digest (names, sizes, checksums) tells one archive's content
// from another's, so a kept unpacked copy is known to be of this archive.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include <zip.h>

namespace engine::res {

/// The file entries of an open archive (folder entries left out), in archive order.
struct BundleListing {
    struct File {
        zip_uint64_t index = 0;
        std::string name;
        /// Unpacked size as the archive declares it; the unpacking holds the entry to it.
        std::uint64_t size = 0;
    };
    std::vector<File> files;
    /// Unpacked bytes of all files.
    std::uint64_t total = 0;
    std::string digest;

    /// The listing, or none with `why` set when an entry is unsafe, says no size, or a bound is
    /// broken.
    static std::optional<BundleListing> Read(zip_t* archive, std::string& why);
};

} // namespace engine::res
