#pragma once
// The tile-hop mode's chart: the same chart texts, read into a flat list of tiles. Event entries
// (negative values) are dropped, a hold of two tile lengths or more becomes a row of tiles, and
// every tile is linked to its neighbours in time order.

#include "game/songs/LevelData.h"
#include "game/songs/TilesHopTuning.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

/// One tile.
struct SectionNoteData {
    std::int32_t noteIndex = 0;
    float time = 0.0f;
    std::int32_t lane = 0;
    bool mustHitSection = false;
    /// Hold length in seconds; every piece of a hold keeps the full length.
    float length = 0.0f;
    std::string tag;
    bool isHoldPiece = false;
    bool isLastHoldPiece = false;
    /// Neighbours in the list (none at the ends); valid while the list is not changed.
    SectionNoteData* previousNote = nullptr;
    SectionNoteData* nextNote = nullptr;
    /// Play state of the mode.
    bool isTouched = false, isMissed = false;
    /// Already handed out by the mode's music controller (cleared when it resets).
    bool isTaken = false;
    /// The camera-focus rule has run for this tile.
    bool isFocusHandled = false;
};

namespace TilesHop {

class TilesHopLevelData : public LevelData {
public:
    std::vector<SectionNoteData> listNotesData;

    std::optional<LevelSong> LoadV2(std::string_view text) override;
    bool LoadCompact(std::string_view text) override;
    /// Every tile changes side.
    void SwapData();
    /// Splits the holds, sorts by time, then numbers and links the tiles.
    static void SplitLinkAndSort(std::vector<SectionNoteData>& tiles);

private:
    /// The tiles from the notes the chart reader made, the reader's own lists left empty.
    void TakeTilesFromNotes();
};

} // namespace TilesHop
} // namespace game
