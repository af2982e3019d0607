/*
 * Turns the notes that the LevelData loaders read into linked tiles. Both loaders run the base
 * reader first, then TakeTilesFromNotes moves its result into listNotesData and has
 * SplitLinkAndSort finish the list. The links are raw pointers into that vector's storage, so code
 * that adds, removes or reorders tiles has to link them again.
 */
#include "game/songs/TilesHopLevelData.h"

#include "engine/debug/Log.h"

#include <algorithm>
#include <cmath>

namespace game::TilesHop {

void TilesHopLevelData::SplitLinkAndSort(std::vector<SectionNoteData>& tiles) {
    constexpr float piece = TilesHopTuning::HOLD_PIECE_LENGTH;
    std::vector<SectionNoteData> split;
    split.reserve(tiles.size());
    for (const SectionNoteData& r : tiles) {
        // A hold of 0.5 s becomes 2 tiles, at its start and 0.2 s later; one of 0.3 s is under the
        // 0.4 s limit and stays a single tile.
        if (r.length >= 2 * piece) {
            // The margin lets a length that divides to just under 3 still give 3 pieces.
            const int n = static_cast<int>(std::floor(r.length / piece + 1e-4f));
            for (int i = 0; i < n; ++i) {
                SectionNoteData p = r;
                p.time = r.time + piece * static_cast<float>(i);
                p.isHoldPiece = i > 0;
                p.isLastHoldPiece = i == n - 1;
                split.push_back(std::move(p));
            }
        } else {
            split.push_back(r);
        }
    }
    // Sorted before the links are made: links made first would join tiles that the sort then
    // moves apart, and the mode would hop from a tile to one that is not the next in time.
    std::stable_sort(split.begin(), split.end(),
                     [](const SectionNoteData& a, const SectionNoteData& b) { return a.time < b.time; });
    // The links point at elements of split. Moving the vector into tiles afterwards hands over the
    // same storage and keeps them valid, while a copy would leave them pointing at the old
    // elements.
    for (std::size_t i = 0; i < split.size(); ++i) {
        split[i].noteIndex = static_cast<std::int32_t>(i);
        split[i].previousNote = i > 0 ? &split[i - 1] : nullptr;
        split[i].nextNote = i + 1 < split.size() ? &split[i + 1] : nullptr;
    }
    tiles = std::move(split);
}

void TilesHopLevelData::TakeTilesFromNotes() {
    listNotesData.clear();
    for (const BoxBaseData& note : boxesOriginal) {
        if (note.note_id < 0) continue;
        SectionNoteData tile;
        // Provisional number: SplitLinkAndSort numbers the tiles again after splitting and
        // sorting.
        tile.noteIndex = static_cast<std::int32_t>(listNotesData.size());
        tile.time = note.start_time;
        tile.lane = note.note_id;
        tile.mustHitSection = note.mustHitSection;
        tile.length = note.length;
        tile.tag = note.note_tag;
        listNotesData.push_back(std::move(tile));
    }
    boxes.clear();
    boxesOriginal.clear();
    listBPMChanged.clear();
    numNote = 0;
    SplitLinkAndSort(listNotesData);
}

std::optional<LevelSong> TilesHopLevelData::LoadV2(std::string_view text) {
    ENGINE_LOG_DEBUG("Loading data v2...");
    std::optional<LevelSong> song = LevelData::LoadV2(text);
    // When the base reader fails, the tiles of an earlier load stay as they were.
    if (song) TakeTilesFromNotes();
    return song;
}

bool TilesHopLevelData::LoadCompact(std::string_view text) {
    if (!LevelData::LoadCompact(text)) return false;
    // TakeTilesFromNotes sets numNote to 0, so the base reader's count is kept aside and put back.
    const std::int32_t fromText = numNote;
    TakeTilesFromNotes();
    numNote = fromText;
    return true;
}

void TilesHopLevelData::SwapData() {
    for (SectionNoteData& tile : listNotesData) tile.mustHitSection = !tile.mustHitSection;
}

} // namespace game::TilesHop
