/*
 * Maps a request kind to its deadline and size cap, and tightens the bundle cap when a size is
 * known.
 */
#include "engine/net/RequestLimits.h"

#include <algorithm>

namespace engine::net {

RequestLimits LimitsFor(RequestKind kind) {
    switch (kind) {
    case RequestKind::RemoteConfig:
    case RequestKind::Backend:
        return {30.0, 1 * MEGABYTE};
    case RequestKind::Catalogue:
        return {120.0, 16 * MEGABYTE};
    case RequestKind::Bundle:
        return {30.0 * 60.0, 512 * MEGABYTE};
    }
    return {30.0, 1 * MEGABYTE};
}

RequestLimits BundleLimits(std::uint64_t catalogueSize) {
    RequestLimits limits = LimitsFor(RequestKind::Bundle);
    // The smaller wins: a stated 3 MB lowers the cap, a stated 600 MB leaves 512 MB.
    if (catalogueSize > 0) limits.maxBodyBytes = std::min(limits.maxBodyBytes, catalogueSize);
    return limits;
}

} // namespace engine::net
