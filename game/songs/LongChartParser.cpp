/*
 * Reads the long-form JSON chart in one pass, down from the root object through the song header
 * and its sections to the single note entries, into a flat note list and a header. The nested
 * readers share that list and a ChartRead, and a false from one of them ends the whole parse
 * without a chart. A value of the wrong kind that the reader does not refuse is passed over
 * instead. A tempo change is carried from section to section until a note can take it. Once the
 * text is read, ParseLongChart derives tempo and scroll speed, normalises the names and sorts the
 * notes by time, which the searches in LevelData depend on.
 */
#include "game/songs/LongChartParser.h"

#include "engine/debug/Log.h"
#include "game/songs/ChartJsonReading.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace game {
namespace {

// Nesting of each level of the form: root object, song header, section list, section, its
// entry list, one entry.
constexpr std::size_t ROOT = 1, SONG = 2, SECTIONS = 3, SECTION = 4, ENTRIES = 5, ENTRY = 6;

// Song names double as ids in file names and keys, hence lower case and no spaces.
void NormaliseHeader(Level& level) {
    // Can only be decided once the whole header is read, since the two members may come in either
    // order. An explicit partnerVersion wins.
    if (!level.partnerVersion && level.partner) level.partnerVersion = level.partner;
    for (char& c : level.song) {
        // "Some Song" becomes "some-song". The cast to unsigned char is needed because tolower is
        // undefined for negative char values, which bytes of non-ASCII text can be.
        c = c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
}

// entry: [time ms, value, hold ms, tag?, pitch?]. The section's flags and tempo are applied once
// the whole section is read, since they may be written after its entries. Each element is applied
// as it is read: a note is one of thousands, and a record of every element would be cleared for
// each of them.
bool ReadEntry(ChartArray& entry, ChartRead& read, BoxBaseData& box) {
    ChartValue value;
    // Counts every element, including those skipped past the fifth, and so tells afterwards which
    // optional fields were present.
    std::size_t size = 0;
    double startMs = 0, lengthMs = 0;
    for (auto element : entry) {
        ChartJsonValue json;
        if (element.get(json) != simdjson::SUCCESS) return read.Refuse();
        // Elements after the fifth carry nothing the note uses, but they still go through the
        // reader, which can refuse the text because of them.
        if (size >= 5) {
            if (!read.Skip(json, ENTRY)) return false;
            ++size;
            continue;
        }
        if (!read.Value(json, ENTRY, value)) return false;
        switch (size) {
        case 0:
            startMs = ChartNumber(value);
            break;
        case 1:
            box.note_id = ChartInt(value);
            break;
        case 2:
            lengthMs = ChartNumber(value);
            break;
        case 3:
            box.note_tag = ChartTagText(value);
            break;
        default:
            box.midi = ChartInt(value);
            break;
        }
        ++size;
    }
    // Missing elements get their defaults here. An empty entry still yields a note, with value 0
    // at time 0.
    if (size < 2) box.note_id = 0;
    if (size < 4) box.note_tag.clear();
    // Milliseconds are divided as double and narrowed afterwards. The entry [1500, 6, 250] gives a
    // start of 1.5 s, a length of 0.25 s, value 6, no tag and, through the fallback below, pitch
    // 6.
    box.length = ClampToFloat(lengthMs / 1000.0);
    box.start_time = ClampToFloat(startMs / 1000.0);
    // -1 stands for no tempo change; ReadSection overwrites it on the first note of a section.
    box.bpm = -1;
    // Has to follow the default for the value above, as the pitch falls back to it.
    if (size < 5) box.midi = box.note_id;
    return true;
}

// Reads the section's entries into notes; skipped counts the entries that are not arrays.
bool ReadEntries(ChartArray& entries, ChartRead& read, std::vector<BoxBaseData>& notes,
                 std::size_t& skipped) {
    for (auto element : entries) {
        ChartJsonValue value;
        if (element.get(value) != simdjson::SUCCESS) return read.Refuse();
        ChartArray entry;
        if (!read.AsArray(value, ENTRIES, entry)) {
            // AsArray fails in two ways: the reader has refused the text, which ends the parse, or
            // the value is just not an array, which costs only this entry.
            if (read.Refused()) return false;
            ++skipped;
            continue;
        }
        // The note is added first and filled in place, which saves a copy. If reading it fails,
        // the half-filled note goes away with the whole chart.
        if (!ReadEntry(entry, read, notes.emplace_back())) return false;
    }
    return true;
}

// Passed by value, but its members refer to the caller's variables, so what a section writes
// carries over to the next one. It must not outlive the ReadSections call.
struct SectionRead {
    std::vector<BoxBaseData>& notes;
    std::int32_t& pendingBpm;
    std::size_t& skipped;
};

bool ReadSection(ChartJsonValue& value, ChartRead& read, Note& section, SectionRead out) {
    // Marks where this section's notes begin in the shared list. An index stays correct if the
    // vector reallocates, which an iterator would not.
    const std::size_t first = out.notes.size();
    // Counted separately until the section is complete, so that entries of a list replaced by a
    // later one do not reach the total.
    std::size_t skippedHere = 0;
    ChartObject object;
    if (read.AsObject(value, SECTIONS, object)) {
        ChartValue v;
        for (auto member : object) {
            if (member.error() != simdjson::SUCCESS) return read.Refuse();
            // Taking the value unchecked is valid only because the error was tested just before.
            ChartField& field = member.value_unsafe();
            std::string_view key;
            if (!read.Key(field, key)) return false;
            ChartJsonValue& memberValue = field.value();
            if (key == "sectionNotes") {
                // A later list replaces an earlier one, as in a parser's object.
                out.notes.resize(first);
                skippedHere = 0;
                ChartArray entries;
                if (read.AsArray(memberValue, SECTION, entries)) {
                    if (!ReadEntries(entries, read, out.notes, skippedHere)) return false;
                } else if (read.Refused()) {
                    return false;
                }
                continue;
            }
            if (!read.Value(memberValue, SECTION, v)) return false;
            if (key == "sectionBeats")
                section.sectionBeats = ChartInt(v);
            else if (key == "typeOfSection")
                section.typeOfSection = ChartInt(v);
            else if (key == "partnerSection")
                section.partnerSection = ChartBool(v);
            else if (key == "altAnim")
                section.altAnim = ChartBool(v);
            else if (key == "mustHitSection")
                section.mustHitSection = ChartBool(v);
            else if (key == "changeBPM")
                section.changeBPM = ChartBool(v);
            else if (key == "bpm")
                section.bpm = ChartInt(v);
        }
    } else if (read.Refused()) {
        return false;
    }
    out.skipped += skippedHere;
    // Evaluated after all members are read, since bpm and changeBPM may come in any order. A bpm
    // without changeBPM has no effect.
    if (section.changeBPM) out.pendingBpm = section.bpm;
    for (std::size_t i = first; i < out.notes.size(); ++i) {
        BoxBaseData& box = out.notes[i];
        box.mustHitSection = section.mustHitSection;
        // The partner sings only values below 4, even in a partner section; values of 4 and above
        // in it are left to the main singer of that side.
        box.partnerSection = section.partnerSection && box.note_id < 4;
    }
    // A tempo change sits on the first note at or after its section.
    if (first < out.notes.size()) {
        // If a section without notes changes the tempo to 150, the value waits and lands on the
        // first note written in the next section that has any. Of several waiting changes the last
        // one wins. With none waiting, this writes the -1 the note already has.
        out.notes[first].bpm = out.pendingBpm;
        out.pendingBpm = -1;
    }
    return true;
}

bool ReadSections(ChartArray& sections, ChartRead& read, Level& level, std::vector<BoxBaseData>& notes) {
    // Lives across all sections. A change still waiting after the last section has no note to sit
    // on and is dropped.
    std::int32_t pendingBpm = -1;
    std::size_t skipped = 0;
    for (auto element : sections) {
        ChartJsonValue value;
        if (element.get(value) != simdjson::SUCCESS) return read.Refuse();
        // Every element adds a section to the header, even one that is not an object; that one
        // keeps its default flags and adds no notes. The reference from emplace_back stays valid
        // because nothing else is added to level.notes during the call.
        if (!ReadSection(value, read, level.notes.emplace_back(), {notes, pendingBpm, skipped})) return false;
    }
    if (skipped > 0) ENGINE_LOG_WARN("chart: {} note entries are not arrays and were skipped", skipped);
    return true;
}

bool ReadSong(ChartObject& song, ChartRead& read, Level& level, std::vector<BoxBaseData>& notes) {
    ChartValue v;
    for (auto member : song) {
        if (member.error() != simdjson::SUCCESS) return read.Refuse();
        ChartField& field = member.value_unsafe();
        std::string_view key;
        if (!read.Key(field, key)) return false;
        ChartJsonValue& value = field.value();
        if (key == "notes") {
            // Both lists are emptied together, since they describe the same sections. A repeated
            // "notes" member therefore replaces the earlier one, even when the later value is not
            // an array.
            level.notes.clear();
            notes.clear();
            ChartArray sections;
            if (read.AsArray(value, SONG, sections)) {
                if (!ReadSections(sections, read, level, notes)) return false;
            } else if (read.Refused()) {
                return false;
            }
            continue;
        }
        // Members with an unknown key are read too and then ignored, so extra header fields do not
        // stop the load.
        if (!read.Value(value, SONG, v)) return false;
        if (key == "player1")
            level.player1 = ChartText(v);
        else if (key == "partnerVersion")
            level.partnerVersion = ChartText(v);
        else if (key == "partner")
            level.partner = ChartText(v);
        else if (key == "player2")
            level.player2 = ChartText(v);
        else if (key == "player3")
            level.player3 = ChartText(v);
        else if (key == "player4")
            level.player4 = ChartText(v);
        else if (key == "splashSkin")
            level.splashSkin = ChartText(v);
        else if (key == "song")
            level.song = ChartText(v).value_or("");
        else if (key == "needsVoices")
            level.needsVoices = ChartText(v);
        else if (key == "arrowSkin")
            level.arrowSkin = ChartText(v);
        else if (key == "stage")
            level.stage = ChartText(v);
        else if (key == "validScore")
            level.validScore = ChartText(v);
        else if (key == "bpm")
            level.bpm = ChartFloat(v);
        else if (key == "speed")
            level.speed = ChartFloat(v);
    }
    return true;
}

} // namespace

bool IsLongChartText(std::string_view text) {
    // A plain substring search without parsing, so it also matches the word inside a string value.
    // LevelData sends any text without it to the compact reader.
    return text.find("sectionNotes") != std::string_view::npos;
}

std::optional<ParsedChart> ParseLongChart(std::string_view text, float baseBoxSpeed) {
    ENGINE_LOG_DEBUG("Loading data v2...");
    ParsedChart chart;
    // Every note is an array: their count bounds the list, which then never grows while read.
    chart.notes.reserve(CountOpeners(text, '['));
    LevelSong levelSong;
    // An alias into levelSong, so the edits made through it below end up in the returned chart. It
    // must not be used once levelSong has been moved.
    Level& level = levelSong.song;
    // Inside the lambda, read is the JSON reader; outside, it is the result of the whole pass.
    const bool read = ReadChartObject(text, "chart (long form)", [&](ChartObject& root, ChartRead& read) {
        for (auto member : root) {
            if (member.error() != simdjson::SUCCESS) return read.Refuse();
            ChartField& field = member.value_unsafe();
            std::string_view key;
            if (!read.Key(field, key)) return false;
            ChartJsonValue& value = field.value();
            if (key != "song") {
                // Other root members are skipped but still pass through the reader, so a refusal
                // there also ends the parse.
                if (!read.Skip(value, ROOT)) return false;
                continue;
            }
            // A later header replaces an earlier one whole.
            level = Level{};
            chart.notes.clear();
            ChartObject song;
            if (read.AsObject(value, ROOT, song)) {
                if (!ReadSong(song, read, level, chart.notes)) return false;
            } else if (read.Refused()) {
                return false;
            }
        }
        return true;
    });
    if (!read) {
        ENGINE_LOG_ERROR("chart text is not a JSON object (long form)");
        return std::nullopt;
    }

    chart.minLength = 0;
    // The chart tempo is a whole number, so 127.5 becomes 127; the header keeps the fraction.
    chart.bpm = TruncateToInt32(level.bpm);
    // The header's speed is a factor on the base speed; without one (or with none above 0) the
    // notes would never move.
    if (!(level.speed > 0)) {
        ENGINE_LOG_WARN("chart header speed {} is missing or not above 0; the notes scroll at the base speed",
                        level.speed);
        level.speed = 1.0f;
    }
    // Stored as a difference because it is added to the base speed later. With a factor of 2.5 and
    // a base speed of 4 the offset is 1.5 * 4 = 6, and the sum is 10, or 2.5 times the base. The
    // fallback of 1 gives an offset of 0.
    chart.offsetSpeed = ClampToFloat((static_cast<double>(level.speed) - 1.0) * baseBoxSpeed);
    chart.numNote = static_cast<std::int32_t>(chart.notes.size());
    NormaliseHeader(level);
    // Entries may be written out of time order, within a section or across sections. The tempo
    // marks and side flags are already stored in the notes and move with them.
    SortNotesByTime(chart.notes);
    chart.level = std::move(levelSong);
    return chart;
}

} // namespace game
