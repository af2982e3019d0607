#include "game/songs/ParsedChart.h"

#include <algorithm>

namespace game {

void SortNotesByTime(std::vector<BoxBaseData>& notes) {
    auto earlier = [](const BoxBaseData& a, const BoxBaseData& b) { return a.start_time < b.start_time; };
    // Charts are nearly always written in time order; checking first spares moving every record.
    if (std::is_sorted(notes.begin(), notes.end(), earlier)) return;
    std::stable_sort(notes.begin(), notes.end(), earlier);
}

} // namespace game
