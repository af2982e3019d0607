#pragma once
// Event scripts: blocks opened by a condition line ("if curStep == 16 or curStep == 32 then" or
// the same with curBeat) whose action lines become timeline entries at each named step or beat.
// A block ends at the next condition line of either kind. Recognised calls:
//   makeLuaText / setTextString(kind, text[, colour])   a lyric entry
//   triggerEvent("Lyric", text, colour)                  a lyric entry
//   triggerEvent("Change Character", role, name)         a character change
// and every line with a call also yields one entry keyed by the whole line (trimmed). A fault
// (a condition without "then" or "==", a number that is not an integer, a call with too few
// arguments) stops the reading; the entries read before it are kept.

#include "game/gameplay/events/NoteEventData.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class LuaEventScriptImporter {
public:
    LuaEventScriptImporter() = delete;

    /// Appends the step entries, then the beat entries. False (with the fault in `error`) when the
    /// reading stopped early.
    static bool Import(std::string_view script, std::vector<NoteEventData>& out,
                       std::string* error = nullptr);
    /// Trimmed, with every run of white space other than line breaks made one space.
    static std::string NormalizeSpaces(std::string_view text);
    /// The text between the first "(" and the first ")", quotes removed, split at "," (untrimmed);
    /// false when there is no such pair.
    static bool ParseCallArguments(std::string_view line, std::vector<std::string>& args);
};

} // namespace game
