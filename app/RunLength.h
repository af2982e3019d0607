#pragma once
// How long the frame loop goes on: the number of frames asked for (--frames), or, for a headless
// run that ends by itself (a song at its result, a menu script that quits), a guard against one
// that never does. A headless frame is 1/60 s of game time but takes microseconds of wall time, so
// while the game waits on the network the guard counts each frame's wall time instead: a slow
// download is waited for as long as it takes, not cut off after a second.

#include <chrono>
#include <cstdint>

namespace commandline {

class RunLength {
public:
    /// Exactly `frames` frames (0: until the game stops or is closed).
    static RunLength Frames(long long frames);
    /// Up to `seconds` of game time, wall time while the network is waited on.
    static RunLength Guard(double seconds);

    /// Counts one frame of `frameSeconds` game time that took `wall`, with a web request in flight
    /// during it or not.
    void Count(std::chrono::steady_clock::duration wall, double frameSeconds, bool networkInFlight);
    /// True once the run has had its length.
    bool Over() const;
    /// The number of the last frame when it is known in advance (a capture draws only that one), else
    /// the largest frame number: the run ends by a stop, and the frame after the loop is drawn.
    std::int64_t LastFrameForCapture() const;

private:
    long long frames_ = 0;
    long long ran_ = 0;
    double guardSeconds_ = 0;
    double spentSeconds_ = 0;
};

} // namespace commandline
