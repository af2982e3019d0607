#pragma once
// How long and how large each kind of request may be. The idle time-out alone lets a server that
// sends a byte now and then keep a fetch open for ever, and an answer of any size is taken into
// memory; each kind therefore has a total deadline and a size cap, checked while the body arrives.
// A request past either is aborted and fails, and its caller falls back to what it has cached.

#include <cstdint>

namespace engine::net {

/// The kinds of request the game makes.
enum class RequestKind {
    RemoteConfig, ///< the remote configuration answer
    Backend,      ///< answers of the game's backend (scores, leaderboards, country)
    Catalogue,    ///< song catalogues
    Bundle,       ///< content bundles
};

/// A total deadline and a body size cap.
struct RequestLimits {
    /// Seconds from Send to the end of the body, connecting included.
    double deadlineSeconds = 0;
    /// Largest body accepted, in bytes.
    std::uint64_t maxBodyBytes = 0;
};

/// 1 MB for remote configuration and backend answers, 16 MB for catalogues, 512 MB for bundles.
inline constexpr std::uint64_t MEGABYTE = 1024 * 1024;

/// The limits of a kind: remote configuration and backend answers 1 MB within 30 s, catalogues
/// 16 MB within 120 s, bundles 512 MB within 30 minutes.
RequestLimits LimitsFor(RequestKind kind);
/// A bundle whose catalogue states its size takes no more than that (0: not stated, 512 MB).
RequestLimits BundleLimits(std::uint64_t catalogueSize);

} // namespace engine::net
