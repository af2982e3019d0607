#include "game/songs/ParsedChart.h"

#include <algorithm>
#include <cstdint>

namespace game {

void SortNotesByTime(std::vector<BoxBaseData>& notes) {
    auto earlier = [](const BoxBaseData& a, const BoxBaseData& b) { return a.start_time < b.start_time; };
    // Charts are nearly always written in time order; checking first spares moving every record.
    if (std::is_sorted(notes.begin(), notes.end(), earlier)) return;
    std::stable_sort(notes.begin(), notes.end(), earlier);
}

std::size_t CountOpeners(std::string_view text, char opener) {
    // Runs of 255 bytes counted in one byte each: the loop becomes byte-wide vector compares.
    std::size_t total = 0;
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const std::size_t n = left < 255 ? left : 255;
        std::uint8_t run = 0;
        for (std::size_t i = 0; i < n; ++i) run = static_cast<std::uint8_t>(run + (p[i] == opener));
        total += run;
        p += n;
        left -= n;
    }
    return total;
}

} // namespace game
