#pragma once
// Where a known track lies in a recorded mix: the frame offset at which the mix carries it, found by
// correlation from coarse to fine, and the gain it was mixed at.

#include <cstdint>
#include <vector>

namespace avsync {

/// Mono samples at 48 kHz.
using Mono = std::vector<float>;

/// A track's place in a mix.
struct Alignment {
    /// Mix frame at which the track's frame 0 sounds.
    std::int64_t offset = 0;
    /// Least-squares gain of the track in the mix over the compared stretch.
    double gain = 0.0;
    /// Normalised correlation at that offset (1: the mix is the track there).
    double match = 0.0;
};

/// Finds `track` in `mix`, at an offset from 0 up to `maxOffset` frames.
Alignment Align(const Mono& mix, const Mono& track, std::int64_t maxOffset);

/// `mix` with `gain` x `track` taken away from `offset` on.
Mono Subtract(const Mono& mix, const Mono& track, const Alignment& at);

} // namespace avsync
