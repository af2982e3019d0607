/*
 * Keeps running totals of frames and seconds, which Count feeds once a frame and Over compares
 * with the one limit that was set.
 */
#include "RunLength.h"

#include <limits>

namespace commandline {

RunLength RunLength::Frames(long long frames) {
    RunLength length;
    length.frames_ = frames;
    return length;
}

RunLength RunLength::Guard(double seconds) {
    RunLength length;
    length.guardSeconds_ = seconds;
    return length;
}

void RunLength::Count(std::chrono::steady_clock::duration wall, double frameSeconds, bool networkInFlight) {
    ++ran_;
    spentSeconds_ += networkInFlight ? std::chrono::duration<double>(wall).count() : frameSeconds;
}

bool RunLength::Over() const {
    // A guard of zero means none; zero frames then means no limit, so Over stays false for good.
    if (guardSeconds_ > 0) return spentSeconds_ >= guardSeconds_;
    return frames_ > 0 && ran_ >= frames_;
}

std::int64_t RunLength::LastFrameForCapture() const {
    if (guardSeconds_ > 0) return std::numeric_limits<std::int64_t>::max();
    return frames_;
}

} // namespace commandline
