/*
 * Cuts a window of a state's running time into passes of the clip and scans the event list once
 * per pass. The list must be sorted by time, because a scan stops at the first event past its end.
 * Results point into that list and are not copies.
 */
#include "engine/anim/ClipEventWindow.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {
namespace {
// Events of one pass with local times in [lo, hi] (or (lo, hi] without includeLo).
void CollectPass(const std::vector<AnimationEvent>& events, double lo, double hi, bool includeLo,
                 std::vector<const AnimationEvent*>& out) {
    for (const AnimationEvent& e : events) {
        const double t = e.time;
        if (t > hi) break;
        if (t > lo || (includeLo && t == lo)) out.push_back(&e);
    }
}
} // namespace

void CollectPassedEvents(const AnimationClip& clip, bool loop, double from, double to, bool includeFrom,
                         std::vector<const AnimationEvent*>& out) {
    const auto& events = clip.events();
    if (events.empty() || to < from) return;
    const double length = clip.length();
    if (!loop || length <= 0) {
        if (from > length) return;
        CollectPass(events, from, std::min(to, length), includeFrom, out);
        return;
    }
    long long first = static_cast<long long>(std::floor(from / length));
    const long long last = static_cast<long long>(std::floor(to / length));
    // With first 0 and last 1500, first becomes 501, which leaves 1000 passes. The window then
    // opens at the start of pass 501, so an event at time 0 counts there.
    if (last - first >= MAX_EVENT_PASSES) {
        first = last - MAX_EVENT_PASSES + 1;
        from = static_cast<double>(first) * length;
        includeFrom = true;
    }
    for (long long pass = first; pass <= last; ++pass) {
        const double base = static_cast<double>(pass) * length;
        // For length 2 and window (1.5, 4.5], the passes scan (1.5, 2], [0, 2] and [0, 0.5]. The
        // clamp absorbs rounding in the division and product.
        const double lo = pass == first ? std::clamp(from - base, 0.0, length) : 0.0;
        const double hi = pass == last ? std::clamp(to - base, 0.0, length) : length;
        CollectPass(events, lo, hi, pass == first ? includeFrom : true, out);
    }
}

} // namespace engine::anim
