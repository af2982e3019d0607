#include "game/songs/CompactChartParser.h"

#include "engine/debug/Log.h"
#include "game/songs/ChartJsonReading.h"

#include <utility>

namespace game {
namespace {

// Nesting of each level of the form: root object, track array, segment object, group list, group,
// note object.
constexpr std::size_t ROOT = 1, TRACK = 2, SEGMENT = 3, GROUPS = 4, GROUP = 5, NOTE = 6;

// A key the form may write in full or as its short key. Each form keeps its last value (as a
// parser's object would); the full one stands when both are written.
struct KeyedValue {
    ChartValue full;
    ChartValue abbreviated;
    const ChartValue& Get() const { return full.kind != ChartValue::Kind::Absent ? full : abbreviated; }
};

// Which of a key's two forms a member is.
enum class KeyForm { None, Full, Short };

KeyForm FormOf(std::string_view key, std::string_view full, std::string_view abbreviated) {
    if (key == full) return KeyForm::Full;
    if (key == abbreviated) return KeyForm::Short;
    return KeyForm::None;
}

// A list written under two keys ("track_1"/"g1", "notes"/"o1"): the notes it held so far are
// dropped when a later member replaces it, and a short one never replaces a full one.
struct KeyedList {
    bool fullSeen = false;
    // True when the member's list is to be read (the caller first drops what it read before).
    bool Takes(KeyForm form) {
        if (form == KeyForm::Full) {
            fullSeen = true;
            return true;
        }
        return !fullSeen;
    }
};

struct NoteFields {
    KeyedValue noteId, mustHit, tag, length, start;
    ChartValue bpm, midi;
};

bool ReadNote(ChartObject& object, ChartRead& read, BoxBaseData& box) {
    NoteFields f;
    for (auto member : object) {
        ChartField field;
        std::string_view key;
        if (member.error() != simdjson::SUCCESS) return read.Refuse();
        field = std::move(member).value_unsafe();
        if (!read.Key(field, key)) return false;
        ChartJsonValue& value = field.value();
        ChartValue* slot = nullptr;
        // Short keys are all two characters; full keys are longer.
        if (key.size() == 2) {
            switch (key[0]) {
            case 'h':
                slot = key[1] == '1' ? &f.noteId.abbreviated : nullptr;
                break;
            case 'f':
                slot = key[1] == '1' ? &f.mustHit.abbreviated : nullptr;
                break;
            case 'q':
                slot = key[1] == '1' ? &f.tag.abbreviated : nullptr;
                break;
            case 'n':
                slot = key[1] == '1' ? &f.length.abbreviated : nullptr;
                break;
            case 'b':
                slot = key[1] == '1' ? &f.start.abbreviated : nullptr;
                break;
            default:
                break;
            }
        } else if (key == "note_id") {
            slot = &f.noteId.full;
        } else if (key == "mustHitSection") {
            slot = &f.mustHit.full;
        } else if (key == "note_tag") {
            slot = &f.tag.full;
        } else if (key == "length") {
            slot = &f.length.full;
        } else if (key == "start_time") {
            slot = &f.start.full;
        } else if (key == "bpm") {
            slot = &f.bpm;
        } else if (key == "midi") {
            slot = &f.midi;
        }
        if (slot == nullptr ? !read.Skip(value, NOTE) : !read.Value(value, NOTE, *slot)) return false;
    }
    box.note_id = ChartInt(f.noteId.Get());
    box.mustHitSection = ChartBool(f.mustHit.Get());
    const ChartValue& tag = f.tag.Get();
    box.note_tag = tag.AbsentOrNull() ? std::string() : ChartTagText(tag);
    box.length = ChartFloat(f.length.Get());
    box.start_time = ChartFloat(f.start.Get());
    box.bpm = ChartInt(f.bpm, -1);
    box.midi = ChartInt(f.midi, 0);
    return true;
}

bool ReadGroups(ChartArray& groups, ChartRead& read, std::vector<BoxBaseData>& notes) {
    for (auto element : groups) {
        ChartJsonValue groupValue;
        if (element.get(groupValue) != simdjson::SUCCESS) return read.Refuse();
        ChartArray group;
        if (!read.AsArray(groupValue, GROUPS, group)) {
            if (read.Refused()) return false;
            continue;
        }
        for (auto item : group) {
            ChartJsonValue noteValue;
            if (item.get(noteValue) != simdjson::SUCCESS) return read.Refuse();
            ChartObject note;
            if (!read.AsObject(noteValue, GROUP, note)) {
                if (read.Refused()) return false;
                continue;
            }
            if (!ReadNote(note, read, notes.emplace_back())) return false;
        }
    }
    return true;
}

bool ReadSegment(ChartObject& segment, ChartRead& read, std::vector<BoxBaseData>& notes) {
    const std::size_t first = notes.size();
    KeyedList list;
    for (auto member : segment) {
        ChartField field;
        std::string_view key;
        if (member.error() != simdjson::SUCCESS) return read.Refuse();
        field = std::move(member).value_unsafe();
        if (!read.Key(field, key)) return false;
        ChartJsonValue& value = field.value();
        KeyForm form = FormOf(key, "notes", "o1");
        if (form == KeyForm::None || !list.Takes(form)) {
            if (!read.Skip(value, SEGMENT)) return false;
            continue;
        }
        notes.resize(first);
        ChartArray groups;
        if (!read.AsArray(value, SEGMENT, groups)) {
            if (read.Refused()) return false;
            continue;
        }
        if (!ReadGroups(groups, read, notes)) return false;
    }
    return true;
}

bool ReadTrack(ChartArray& track, ChartRead& read, std::vector<BoxBaseData>& notes) {
    for (auto element : track) {
        ChartJsonValue segmentValue;
        if (element.get(segmentValue) != simdjson::SUCCESS) return read.Refuse();
        ChartObject segment;
        if (!read.AsObject(segmentValue, TRACK, segment)) {
            if (read.Refused()) return false;
            continue;
        }
        if (!ReadSegment(segment, read, notes)) return false;
    }
    return true;
}

} // namespace

std::optional<ParsedChart> ParseCompactChart(std::string_view text) {
    ParsedChart chart;
    // A compact note takes some 50 characters; reserving for that spares the list its regrowth.
    chart.notes.reserve(text.size() / 48);
    KeyedValue minLength, claimed;
    ChartValue bpm, speedOffset;
    const bool read = ReadChartObject(text, "chart (compact form)", [&](ChartObject& root, ChartRead& read) {
        KeyedList track;
        for (auto member : root) {
            ChartField field;
            std::string_view key;
            if (member.error() != simdjson::SUCCESS) return read.Refuse();
            field = std::move(member).value_unsafe();
            if (!read.Key(field, key)) return false;
            ChartJsonValue& value = field.value();
            ChartValue* slot = nullptr;
            if (KeyForm form = FormOf(key, "track_1", "g1"); form != KeyForm::None) {
                if (!track.Takes(form)) {
                    if (!read.Skip(value, ROOT)) return false;
                    continue;
                }
                chart.notes.clear();
                ChartArray segments;
                if (!read.AsArray(value, ROOT, segments)) {
                    if (read.Refused()) return false;
                    continue;
                }
                if (!ReadTrack(segments, read, chart.notes)) return false;
                continue;
            }
            if (key == "min_length")
                slot = &minLength.full;
            else if (key == "c1")
                slot = &minLength.abbreviated;
            else if (key == "num_note")
                slot = &claimed.full;
            else if (key == "e1")
                slot = &claimed.abbreviated;
            else if (key == "bpm")
                slot = &bpm;
            else if (key == "speed_offset")
                slot = &speedOffset;
            if (slot == nullptr ? !read.Skip(value, ROOT) : !read.Value(value, ROOT, *slot)) return false;
        }
        chart.minLength = ChartInt(minLength.Get());
        chart.bpm = ChartInt(bpm);
        chart.offsetSpeed = ChartFloat(speedOffset);
        // The count in the text is written by the authoring tool and can be stale; the notes read
        // are what plays, so they are what is counted.
        chart.numNote = static_cast<std::int32_t>(chart.notes.size());
        if (const ChartValue& count = claimed.Get();
            !count.AbsentOrNull() && ChartInt(count) != chart.numNote) {
            ENGINE_LOG_WARN("compact chart claims {} notes but holds {}", ChartInt(count), chart.numNote);
        }
        return true;
    });
    if (!read) {
        ENGINE_LOG_ERROR("chart text is not a JSON object (compact form)");
        return std::nullopt;
    }
    SortNotesByTime(chart.notes);
    return chart;
}

} // namespace game
