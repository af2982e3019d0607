#pragma once
// The moment a pitched tone begins in a recording: the amplitude of its fundamental, measured by
// demodulating at its frequency, rises in a straight line through its attack; that line, carried
// back to silence, marks the onset to a fraction of a millisecond.

#include "TrackAlignment.h"

#include <optional>

namespace avsync {

/// Onset of a tone of `hz` that begins near mix frame `expected`, in frames (fractional); none
/// when no clear attack from quiet is found within `searchFrames` of it (another sound still
/// rings there, or nothing sounds).
std::optional<double> FindToneOnset(const Mono& mix, double hz, double expected, double searchFrames);

} // namespace avsync
