#pragma once
// One entry of a stage's event timeline: when it is due (a song time, step or beat) and the key
// it sends to the dispatcher (value, tag, side). The name and values are carried for display.

#include <cstdint>
#include <string>

namespace game {

/// A timeline entry.
struct NoteEventData {
    /// Sent as "note_id".
    std::int32_t id = -1;
    /// Sent as "note_tag": the key that selects the stage item.
    std::string tag;
    std::string eventName;
    std::string eventData1, eventData2, eventData3;
    /// Due time in seconds; -1 = not timed by seconds.
    float startTime = -1.0f;
    /// Sent as "mustHitSection".
    bool mustHitSection = true;
    /// Due step and beat; -1 = not timed by them.
    std::int32_t curStep = -1;
    std::int32_t curBeat = -1;
    /// Fired or skipped.
    bool isTrigger = false;

    NoteEventData() = default;
    /// An entry timed by seconds.
    NoteEventData(std::int32_t id_, std::string tag_, std::string name, std::string d1, std::string d2,
                  std::string d3, float start, bool side)
        : id(id_), tag(std::move(tag_)), eventName(std::move(name)), eventData1(std::move(d1)),
          eventData2(std::move(d2)), eventData3(std::move(d3)), startTime(start), mustHitSection(side) {}
    /// An entry with every timing given.
    NoteEventData(std::int32_t id_, std::string tag_, std::string name, std::string d1, std::string d2,
                  std::string d3, float start, bool side, std::int32_t step, std::int32_t beat)
        : NoteEventData(id_, std::move(tag_), std::move(name), std::move(d1), std::move(d2), std::move(d3),
                        start, side) {
        curStep = step;
        curBeat = beat;
    }
};

} // namespace game
