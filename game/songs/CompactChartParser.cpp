#include "game/songs/CompactChartParser.h"

#include "engine/debug/Log.h"
#include "game/songs/ChartJsonReading.h"

#include <algorithm>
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

// One note field written under a full and a short key. Each form keeps its last value and the full
// one stands when both are written, so a value read under the short key is taken only while no
// full one has been. Values are converted as they are read: a note is one of thousands, and a
// record of every member would be cleared for each of them.
template <class T>
struct KeyedField {
    T value{};
    bool fullSeen = false;
    bool Takes(KeyForm form) {
        if (form == KeyForm::Full) fullSeen = true;
        return form == KeyForm::Full || !fullSeen;
    }
};

enum class NoteKey { None, NoteId, MustHit, Tag, Length, Start, Bpm, Midi };

// The note member a key names, and in which form. Short keys are all two characters; full keys
// are longer.
NoteKey KeyOf(std::string_view key, KeyForm& form) {
    form = KeyForm::Short;
    if (key.size() == 2) {
        if (key[1] != '1') return NoteKey::None;
        switch (key[0]) {
        case 'h':
            return NoteKey::NoteId;
        case 'f':
            return NoteKey::MustHit;
        case 'q':
            return NoteKey::Tag;
        case 'n':
            return NoteKey::Length;
        case 'b':
            return NoteKey::Start;
        default:
            return NoteKey::None;
        }
    }
    form = KeyForm::Full;
    if (key == "note_id") return NoteKey::NoteId;
    if (key == "mustHitSection") return NoteKey::MustHit;
    if (key == "note_tag") return NoteKey::Tag;
    if (key == "length") return NoteKey::Length;
    if (key == "start_time") return NoteKey::Start;
    if (key == "bpm") return NoteKey::Bpm;
    if (key == "midi") return NoteKey::Midi;
    return NoteKey::None;
}

bool ReadNote(ChartObject& object, ChartRead& read, BoxBaseData& box) {
    KeyedField<std::int32_t> noteId;
    KeyedField<bool> mustHit;
    KeyedField<float> length, start;
    KeyedField<bool> tagSet; // the tag itself goes straight into the box
    std::int32_t bpm = -1, midi = 0;
    box.note_tag.clear();
    ChartValue v;
    for (auto member : object) {
        if (member.error() != simdjson::SUCCESS) return read.Refuse();
        ChartField& field = member.value_unsafe();
        std::string_view key;
        if (!read.Key(field, key)) return false;
        ChartJsonValue& value = field.value();
        KeyForm form = KeyForm::None;
        const NoteKey which = KeyOf(key, form);
        if (which == NoteKey::None) {
            if (!read.Skip(value, NOTE)) return false;
            continue;
        }
        if (!read.Value(value, NOTE, v)) return false;
        switch (which) {
        case NoteKey::NoteId:
            if (noteId.Takes(form)) noteId.value = ChartInt(v);
            break;
        case NoteKey::MustHit:
            if (mustHit.Takes(form)) mustHit.value = ChartBool(v);
            break;
        case NoteKey::Tag:
            if (tagSet.Takes(form)) box.note_tag = v.AbsentOrNull() ? std::string() : ChartTagText(v);
            break;
        case NoteKey::Length:
            if (length.Takes(form)) length.value = ChartFloat(v);
            break;
        case NoteKey::Start:
            if (start.Takes(form)) start.value = ChartFloat(v);
            break;
        case NoteKey::Bpm:
            bpm = ChartInt(v, -1);
            break;
        case NoteKey::Midi:
            midi = ChartInt(v, 0);
            break;
        case NoteKey::None:
            break;
        }
    }
    box.note_id = noteId.value;
    box.mustHitSection = mustHit.value;
    box.length = length.value;
    box.start_time = start.value;
    box.bpm = bpm;
    box.midi = midi;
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
        if (member.error() != simdjson::SUCCESS) return read.Refuse();
        ChartField& field = member.value_unsafe();
        std::string_view key;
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
    // Every note is an object: their count bounds the list, which then never grows while read.
    chart.notes.reserve(CountOpeners(text, '{'));
    KeyedValue minLength, claimed;
    ChartValue bpm, speedOffset;
    const bool read = ReadChartObject(text, "chart (compact form)", [&](ChartObject& root, ChartRead& read) {
        KeyedList track;
        for (auto member : root) {
            if (member.error() != simdjson::SUCCESS) return read.Refuse();
            ChartField& field = member.value_unsafe();
            std::string_view key;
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
