#pragma once
// What a chart-event request says about its note: its value, tag and side. Requests are made for
// every note spawned, touched or missed, so the payload is a plain value that views the note's
// own tag: it is only read while the request is matched, before any item runs.

#include <cstdint>
#include <string_view>

namespace game {

/// The key a request is matched by.
struct ChartEventPayload {
    /// The note's value ("note_id").
    std::int64_t noteId = 0;
    /// The note's tag ("note_tag"); empty for an untagged note.
    std::string_view noteTag;
    /// The note's side ("mustHitSection": true = player).
    bool mustHitSection = false;
};

} // namespace game
