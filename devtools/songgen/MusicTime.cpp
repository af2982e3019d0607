#include "devtools/songgen/MusicTime.h"

#include "game/songs/MusicController.h"

namespace songgen {

double BuiltInTimingDelay() {
    // A player who has not calibrated has no note delay on the device's own output, and the
    // built-in stages carry no note mapping, hence no data offset.
    constexpr float UNCALIBRATED_NOTE_DELAY_MS = 0.0f;
    constexpr float BUILT_IN_STAGE_DATA_OFFSET_MS = 0.0f;
    return game::MusicController::TimingDelay(UNCALIBRATED_NOTE_DELAY_MS, BUILT_IN_STAGE_DATA_OFFSET_MS);
}

std::vector<game::BoxBaseData> DelayedNotes(const std::vector<game::BoxBaseData>& notes, double seconds) {
    std::vector<game::BoxBaseData> delayed = notes;
    for (game::BoxBaseData& note : delayed)
        note.start_time = static_cast<float>(static_cast<double>(note.start_time) + seconds);
    return delayed;
}

} // namespace songgen
