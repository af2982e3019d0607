/*
 * Walks an open archive's directory once and either returns a complete listing or gives the reason
 * for refusing it. Each file entry passes the name check, then the size fields, then BoundBroken,
 * and only then joins the total, the digest and the list. The first refusal drops everything
 * gathered so far.
 */
#include "engine/res/BundleListing.h"

#include "engine/res/ContentBundle.h"

#include <fmt/format.h>

namespace engine::res {
namespace {
// FNV-1a over what identifies an archive's content: each entry's name, sizes and checksum.
struct Digest {
    std::uint64_t value = 1469598103934665603ull;
    void Add(const void* bytes, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(bytes);
        for (std::size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    void Add(const zip_stat_t& st, const std::string& name) {
        // The extra byte is the terminating zero, which separates the name from the numbers after
        // it.
        Add(name.data(), name.size() + 1);
        Add(&st.size, sizeof st.size);
        Add(&st.comp_size, sizeof st.comp_size);
        Add(&st.crc, sizeof st.crc);
    }
};

// Why the entry breaks a bound, given the bytes listed before it; empty when it keeps them.
std::string BoundBroken(const zip_stat_t& st, std::uint64_t total) {
    const std::uint64_t size = st.size, packed = st.comp_size;
    // Dividing the size avoids the overflow that multiplying the packed size could cause. Small
    // entries are exempt from the ratio.
    if (size > ContentBundle::RATIO_FREE_BYTES && size / ContentBundle::MAX_ENTRY_RATIO > packed)
        return fmt::format("expands from {} to {} bytes, more than {} times", packed, size,
                           ContentBundle::MAX_ENTRY_RATIO);
    // The subtraction cannot wrap: each entry counted in `total` has passed this same test, so
    // `total` never exceeds the maximum.
    if (size > ContentBundle::MAX_UNPACKED_BYTES - total)
        return fmt::format("takes the bundle past {} unpacked bytes", ContentBundle::MAX_UNPACKED_BYTES);
    return {};
}
} // namespace

std::optional<BundleListing> BundleListing::Read(zip_t* archive, std::string& why) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // Counted with the folder entries: a listing of empty ones costs its time as well.
    if (count > ContentBundle::MAX_ENTRIES) {
        why = fmt::format("{} entries (at most {})", count, ContentBundle::MAX_ENTRIES);
        return std::nullopt;
    }
    BundleListing listing;
    Digest digest;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(archive, index, 0);
        std::string name = raw ? raw : "";
        if (!name.empty() && name.back() == '/') continue; // a folder entry
        if (!ContentBundle::IsSafeEntryName(name)) {
            why = "unsafe entry name '" + name + "'";
            return std::nullopt;
        }
        zip_stat_t st;
        const zip_uint64_t needed = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC;
        // The call can succeed with some fields unset; `valid` tells which ones may be read.
        if (zip_stat_index(archive, index, 0, &st) < 0 || (st.valid & needed) != needed) {
            why = "'" + name + "' does not say its size";
            return std::nullopt;
        }
        if (std::string broken = BoundBroken(st, listing.total); !broken.empty()) {
            why = "'" + name + "' " + broken;
            return std::nullopt;
        }
        listing.total += st.size;
        digest.Add(st, name);
        // The archive index is kept because skipped folders make positions in `files` differ from
        // it. The name is moved away here, so the digest has to read it first.
        listing.files.push_back({index, std::move(name), st.size});
    }
    listing.digest = fmt::format("{:016x}", digest.value);
    return listing;
}

} // namespace engine::res
