#pragma once
// The authored texts a stage's timeline can be read from: a long-form chart whose note entries are
// events, an events file ("song"."events" groups of [time ms, [[name, v1, v2, v3?], ...]]), and an
// event script whose blocks open with "if curStep == n" or "if curBeat == n" (see
// LuaEventScriptImporter). Bad text is logged and yields the entries read before the fault.

#include "game/gameplay/events/NoteEventData.h"

#include <string_view>
#include <vector>

namespace game {

/// Entries of a chart text; with `tagFromNameAndValues` the tag is name-value1-value2.
void ImportChartEvents(std::string_view text, bool tagFromNameAndValues, std::vector<NoteEventData>& out);
/// Entries of an events text.
void ImportEventsJson(std::string_view text, std::vector<NoteEventData>& out);

} // namespace game
