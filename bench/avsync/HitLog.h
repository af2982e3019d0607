#pragma once
// The hits of a run as its debug log tells them: each judged note's chart time and lane, and the
// music time of the touch that hit it.

#include <filesystem>
#include <vector>

namespace avsync {

/// One judged note.
struct Hit {
    /// Chart time of the note, seconds.
    double noteTime = 0.0;
    /// Lane 0-3.
    int lane = 0;
    /// Music time of the hit, seconds.
    double musicTime = 0.0;
};

/// The hits logged by the game's judgement ("... note T s lane L hit at music M s ..."), in order.
std::vector<Hit> ReadHits(const std::filesystem::path& log);

} // namespace avsync
