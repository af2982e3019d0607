#pragma once
// The percentage a loading overlay shows. Nothing tells the overlays how far a load has come, so
// the count creeps: each frame it adds one of a list of small steps picked at random (mostly 0),
// never passing 99 by itself; the caller's end of the loading sets 100.

#include <string>
#include <vector>

namespace game {

/// The creeping percentage of a loading overlay.
struct LoadingProgress {
    /// The count never passes this by itself.
    static constexpr int CAP = 99;
    /// The default steps: thirteen 0s, then 1 to 5.
    static std::vector<int> DefaultSteps();
    /// The count after one frame: `percent` plus a random step when at 98 or less, capped at 99.
    static int Advance(int percent, const std::vector<int>& steps);
    /// Writes `percent` followed by `suffix` into `out`, reusing its storage.
    static void Format(int percent, const std::string& suffix, std::string& out);
};

} // namespace game
