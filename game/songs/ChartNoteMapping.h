#pragma once
// What the chart loader needs of a stage's note-mapping asset. The stage builds one from its
// asset; the loader never sees the asset itself.

#include "game/songs/BoxBaseData.h"

#include <functional>

namespace game {

/// A stage's note-mapping rules as the chart loader applies them.
struct ChartNoteMapping {
    /// Player notes with values 4 to 7 become opponent notes.
    bool isConvertHeroToOpId4_7 = false;
    /// Opponent notes with values 4 to 7 become player notes (only when the flag above is clear).
    bool isConvertOpToHeroId4_7 = false;
    /// Finds the rule for a note by its parsed value, tag and side and applies it to the play-list
    /// copy; false when no rule matches. Empty when the stage has no rules.
    std::function<bool(const BoxBaseData& parsed, BoxBaseData& copy)> apply;
};

} // namespace game
