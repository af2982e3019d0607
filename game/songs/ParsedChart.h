#pragma once
// What a chart text yields once read, before the loader turns it into its play list.

#include "game/songs/BoxBaseData.h"
#include "game/songs/Level.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

/// A chart text as read, in either form.
struct ParsedChart {
    /// The long form's header; none for the compact form.
    std::optional<LevelSong> level;
    /// Tempo of the chart.
    std::int32_t bpm = 0;
    /// Added to the base scroll speed.
    float offsetSpeed = 0.0f;
    /// The compact form's minimum hold length; 0 for the long form.
    std::int32_t minLength = 0;
    /// Number of notes read.
    std::int32_t numNote = 0;
    /// The notes, sorted by start time (equal times keep the order of the text).
    std::vector<BoxBaseData> notes;
};

/// Sorts notes by start time, keeping the text's order at equal times.
void SortNotesByTime(std::vector<BoxBaseData>& notes);
/// How many times `opener` occurs in the text: a bound on the notes of a form where each note
/// opens with it, to reserve the list once.
std::size_t CountOpeners(std::string_view text, char opener);

} // namespace game
