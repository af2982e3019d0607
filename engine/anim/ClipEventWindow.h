#pragma once
// Which clip events a state passes over in one step. A state's time counts seconds since it was
// entered, every pass of a looping clip included, so a step is the window (from, to] of that time:
// each event fires once per pass it lies in, in time order, however many passes one step covers.

#include "engine/anim/AnimationClip.h"

#include <vector>

namespace engine::anim {

/// Passes of a looping clip one step may cover; beyond it only the last ones fire, so that a
/// clip of near-zero length cannot stall the frame.
inline constexpr long long MAX_EVENT_PASSES = 1000;

/// Appends to `out` the events of `clip` in the window (from, to] of a state's time (seconds,
/// from <= to), also those exactly at `from` when `includeFrom` (the state was entered there).
/// A looping clip repeats every `clip.length()`; a non-looping or zero-length one ends there.
void CollectPassedEvents(const AnimationClip& clip, bool loop, double from, double to, bool includeFrom,
                         std::vector<const AnimationEvent*>& out);

} // namespace engine::anim
