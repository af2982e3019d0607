// The chart readers as they were before charts were read with simdjson, built on nlohmann's tree.
// Kept beside the tests as the reference the game's readers must agree with, note for note.

#include "ReferenceChartReader.h"

#include "engine/debug/Log.h"
#include "engine/res/BoundedJson.h"
#include "game/songs/ChartValueReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace game::reference {
namespace values {

namespace {

// Numbers written as text: surrounding blanks allowed, the rest must be one finite number.
std::optional<double> NumberFromText(std::string_view text) {
    // The trimming is done by hand because from_chars skips no leading blanks.
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars does not accept a leading plus sign; with it removed, "+5" reads as 5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double v = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Stopping before the end refuses texts such as "12abc", and empty text fails with an error
    // code. from_chars also accepts "inf" and "nan", which the finite check turns away.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A JSON value as a double, or none when it does not hold a number.
std::optional<double> NumberOf(const nlohmann::json& v) {
    if (v.is_number()) {
        double d = v.get<double>();
        if (!std::isfinite(d)) return std::nullopt; // "1e999" parses as infinity
        return d;
    }
    if (v.is_string()) return NumberFromText(v.get_ref<const std::string&>());
    return std::nullopt;
}

// Tags are short texts; a nested value deeper than this is not a tag, and writing it out would
// recurse once per level.
constexpr int MAX_TAG_DEPTH = 32;

// Counts container levels, and an empty array or object counts as one. With levels = 1, [1] passes
// but [[1]] is too deep, because the inner array is met with 0 levels left. The check descends no
// further than the limit itself.
bool DeeperThan(const nlohmann::json& v, int levels) {
    if (!v.is_structured()) return false;
    if (levels <= 0) return true;
    for (const auto& element : v) {
        if (DeeperThan(element, levels - 1)) return true;
    }
    return false;
}

} // namespace

// The fallback covers a missing or null value only. A value that is present but holds no number,
// such as true or "abc", gives 0.0 whatever the fallback is.
double ChartNumber(const nlohmann::json* value, double whenAbsent = 0.0) {
    if (value == nullptr || value->is_null()) return whenAbsent;
    return NumberOf(*value).value_or(0.0);
}

// Returns a pointer into the tree, valid while that member stays in place. Anything but an object
// gives null, so callers can look up members without checking the shape first. A member written as
// JSON null comes back as a pointer to a null value, not as a null pointer.
const nlohmann::json* ChartMember(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const nlohmann::json* ChartElement(const nlohmann::json& array, std::size_t index) {
    if (!array.is_array() || index >= array.size()) return nullptr;
    return &array[index];
}

float ChartFloat(const nlohmann::json* value, float whenAbsent = 0.0f) {
    if (value == nullptr || value->is_null()) return whenAbsent;
    return ClampToFloat(NumberOf(*value).value_or(0.0));
}

std::int32_t ChartInt(const nlohmann::json* value, std::int32_t whenAbsent = 0) {
    if (value == nullptr || value->is_null()) return whenAbsent;
    // Integers are read as integers so that large ones keep every digit before clamping.
    if (value->is_number_integer()) {
        // Unsigned values need their own branch: one above the int64 range would turn negative if
        // read as int64. 4000000000 is clamped to 2147483647 here.
        if (value->is_number_unsigned()) {
            auto u = value->get<std::uint64_t>();
            return u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                       ? std::numeric_limits<std::int32_t>::max()
                       : static_cast<std::int32_t>(u);
        }
        auto i = value->get<std::int64_t>();
        // Negative integers land here, so -3000000000 becomes -2147483648.
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(i, std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max()));
    }
    // Fractions and numbers written as text go through a double; a value holding no number gives
    // 0, not the fallback.
    return TruncateToInt32(NumberOf(*value).value_or(0.0));
}

// Only a JSON true counts. The number 1 and the text "true" both read as false.
bool ChartBool(const nlohmann::json* value) {
    return value != nullptr && value->is_boolean() && value->get<bool>();
}

std::string ChartTagText(const nlohmann::json* value) {
    if (value == nullptr) return {};
    // The depth is checked before dump, which recurses through nested values.
    if (DeeperThan(*value, MAX_TAG_DEPTH)) {
        ENGINE_LOG_WARN("chart tag nested deeper than {} levels ignored", MAX_TAG_DEPTH);
        return {};
    }
    // A string is taken as it is, since dump would add quotes and escapes. Other values are
    // written out as compact JSON, so ["a",1] ends as [a,1] once the quotes are erased. The
    // replace handler keeps dump from throwing on invalid UTF-8.
    std::string text = value->is_string()
                           ? value->get<std::string>()
                           : value->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::erase(text, '"');
    return text;
}

// Unlike a tag, a header text is never built from an array or object; those and null give no
// value. Numbers and booleans are kept as their JSON text, so true becomes "true".
std::optional<std::string> ChartText(const nlohmann::json* value) {
    if (value == nullptr) return std::nullopt;
    if (value->is_string()) return value->get<std::string>();
    if (value->is_number() || value->is_boolean()) return value->dump();
    return std::nullopt;
}

} // namespace values

using namespace values;

namespace compact {

namespace {

using nlohmann::json;

// Keys that are not in the table, such as "bpm", "midi" and "speed_offset", are read under the
// name the chart gives them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 15> SHORT_KEYS{{
    {"a1", "singer"},
    {"b1", "start_time"},
    {"c1", "min_length"},
    {"d1", "max_length"},
    {"e1", "num_note"},
    {"f1", "mustHitSection"},
    {"g1", "track_1"},
    {"h1", "note_id"},
    {"i1", "sub_size_y"},
    {"k1", "size_y"},
    {"l1", "extra_notes"},
    {"n1", "length"},
    {"o1", "notes"},
    {"p1", "num"},
    {"q1", "note_tag"},
}};

// Charts nest about eight levels deep; anything far deeper is not a chart and is left unexpanded rather
// than recursed into without bound.
constexpr int MAX_EXPAND_DEPTH = 32;

// An unknown key comes back unchanged, which tells ExpandKeys that there is nothing to rename. The
// result views either the table or the caller's key, so in the second case it lives no longer than
// that key.
std::string_view LongKeyFor(std::string_view key) {
    for (const auto& [shortKey, longKey] : SHORT_KEYS) {
        if (key == shortKey) return longKey;
    }
    return key;
}

// Renames keys in place, first those of this object and then those of its members. Values below
// the depth limit keep their short keys, so readers looking for the long names will not find them.
void ExpandKeys(json& value, int depth) {
    if (depth > MAX_EXPAND_DEPTH) return;
    if (value.is_array()) {
        for (json& element : value) ExpandKeys(element, depth + 1);
        return;
    }
    if (!value.is_object()) return;
    auto& members = value.get_ref<json::object_t&>();
    for (auto it = members.begin(); it != members.end();) {
        std::string_view longKey = LongKeyFor(it->first);
        if (longKey == it->first) {
            ++it;
            continue;
        }
        // The next position is taken first because erase and extract both invalidate the current
        // iterator, while iterators to other map nodes stay valid. A renamed node may land further
        // on and be visited again: "h1" becomes "note_id", which sorts later, but a long key maps
        // to itself and is passed over.
        auto next = std::next(it);
        // When a chart writes both forms of a key, the one written out in full stands.
        if (members.find(longKey) != members.end()) {
            members.erase(it);
        } else {
            // Re-keying the map node moves no value.
            auto node = members.extract(it);
            node.key() = std::string(longKey);
            members.insert(std::move(node));
        }
        it = next;
    }
    for (auto& [key, member] : members) {
        // The renaming above is complete, so a tag written as "q1" is already called "note_tag"
        // here. Its content is left alone because ChartTagText may write a nested tag out as text,
        // and renamed keys would change that text.
        if (key != "note_tag") ExpandKeys(member, depth + 1);
    }
}

// Expects a note whose keys are already expanded. A missing bpm becomes -1, the same mark the long
// form puts on notes without a tempo change.
BoxBaseData ReadNote(const json& note) {
    BoxBaseData box;
    box.note_id = ChartInt(ChartMember(note, "note_id"));
    box.mustHitSection = ChartBool(ChartMember(note, "mustHitSection"));
    const json* tag = ChartMember(note, "note_tag");
    // ChartTagText would write a JSON null out as the text "null", so null is turned into an empty
    // tag beforehand.
    box.note_tag = tag == nullptr || tag->is_null() ? std::string() : ChartTagText(tag);
    box.length = ChartFloat(ChartMember(note, "length"));
    box.start_time = ChartFloat(ChartMember(note, "start_time"));
    box.bpm = ChartInt(ChartMember(note, "bpm"), -1);
    box.midi = ChartInt(ChartMember(note, "midi"), 0);
    return box;
}

} // namespace

std::optional<ParsedChart> ParseCompactChart(std::string_view text) {
    json root = engine::res::ParseBoundedJson(text, "chart (compact form)");
    if (root.is_discarded() || !root.is_object()) {
        ENGINE_LOG_ERROR("chart text is not a JSON object (compact form)");
        return std::nullopt;
    }
    // Must come before the lookups below, which use the long names only.
    ExpandKeys(root, 0);

    ParsedChart chart;
    chart.minLength = ChartInt(ChartMember(root, "min_length"));
    chart.bpm = ChartInt(ChartMember(root, "bpm"));
    chart.offsetSpeed = ChartFloat(ChartMember(root, "speed_offset"));

    const json* track = ChartMember(root, "track_1");
    if (track != nullptr && track->is_array()) {
        // Notes sit in groups, groups in the "notes" array of a segment. A level of the wrong
        // shape is passed over by itself, so one bad group or note does not cost the rest of the
        // chart.
        for (const json& segment : *track) {
            const json* groups = ChartMember(segment, "notes");
            if (groups == nullptr || !groups->is_array()) continue;
            for (const json& group : *groups) {
                if (!group.is_array()) continue;
                for (const json& note : group) {
                    if (note.is_object()) chart.notes.push_back(ReadNote(note));
                }
            }
        }
    }

    // The count in the text is written by the authoring tool and can be stale; the notes read are
    // what plays, so they are what is counted.
    chart.numNote = static_cast<std::int32_t>(chart.notes.size());
    if (const json* claimed = ChartMember(root, "num_note"); claimed != nullptr && !claimed->is_null()) {
        // A mismatch is only logged. A chart claiming 10 notes but holding 8 is still returned,
        // with numNote 8.
        if (ChartInt(claimed) != chart.numNote) {
            ENGINE_LOG_WARN("compact chart claims {} notes but holds {}", ChartInt(claimed), chart.numNote);
        }
    }
    SortNotesByTime(chart.notes);
    return chart;
}

} // namespace compact

namespace longform {

namespace {

using nlohmann::json;

// A section that is not an object still gives a Note, with zeros and false throughout, because
// each lookup returns null.
Note ReadSection(const json& section) {
    Note n;
    n.sectionBeats = ChartInt(ChartMember(section, "sectionBeats"));
    n.typeOfSection = ChartInt(ChartMember(section, "typeOfSection"));
    n.partnerSection = ChartBool(ChartMember(section, "partnerSection"));
    n.altAnim = ChartBool(ChartMember(section, "altAnim"));
    n.mustHitSection = ChartBool(ChartMember(section, "mustHitSection"));
    n.changeBPM = ChartBool(ChartMember(section, "changeBPM"));
    n.bpm = ChartInt(ChartMember(section, "bpm"));
    return n;
}

Level ReadHeader(const json& song) {
    Level level;
    level.player1 = ChartText(ChartMember(song, "player1"));
    level.partnerVersion = ChartText(ChartMember(song, "partnerVersion"));
    level.partner = ChartText(ChartMember(song, "partner"));
    level.player2 = ChartText(ChartMember(song, "player2"));
    level.player3 = ChartText(ChartMember(song, "player3"));
    level.player4 = ChartText(ChartMember(song, "player4"));
    level.splashSkin = ChartText(ChartMember(song, "splashSkin"));
    level.song = ChartText(ChartMember(song, "song")).value_or("");
    level.needsVoices = ChartText(ChartMember(song, "needsVoices"));
    level.arrowSkin = ChartText(ChartMember(song, "arrowSkin"));
    level.stage = ChartText(ChartMember(song, "stage"));
    level.validScore = ChartText(ChartMember(song, "validScore"));
    level.bpm = ChartFloat(ChartMember(song, "bpm"));
    level.speed = ChartFloat(ChartMember(song, "speed"));
    if (const json* sections = ChartMember(song, "notes"); sections != nullptr && sections->is_array()) {
        level.notes.reserve(sections->size());
        // Adds one Note per array element, malformed ones included. ParseLongChart depends on this
        // when it pairs level.notes with the JSON sections by index.
        for (const json& section : *sections) level.notes.push_back(ReadSection(section));
    }
    return level;
}

// Song names double as ids in file names and keys, hence lower case and no spaces.
void NormaliseHeader(Level& level) {
    // "partner" only fills in when "partnerVersion" gave no text; if both are present,
    // "partnerVersion" stands.
    if (!level.partnerVersion && level.partner) level.partnerVersion = level.partner;
    for (char& c : level.song) {
        // The cast to unsigned char is needed because tolower is undefined for negative char
        // values, which UTF-8 bytes can be. "My Song" becomes "my-song".
        c = c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
}

// entry: [time ms, value, hold ms, tag?, pitch?]
BoxBaseData ReadEntry(const json& entry, const Note& section, std::int32_t& pendingBpm) {
    BoxBaseData box;
    box.note_id = ChartInt(ChartElement(entry, 1));
    box.mustHitSection = section.mustHitSection;
    // Within a partner section only values below 4 are marked as partner notes.
    box.partnerSection = section.partnerSection && box.note_id < 4;
    box.note_tag = entry.size() < 4 ? std::string() : ChartTagText(ChartElement(entry, 3));
    // Times are in milliseconds in the text and seconds in the box: a hold of 400 becomes 0.4. The
    // division is done in double before narrowing to float.
    box.length = ClampToFloat(ChartNumber(ChartElement(entry, 2)) / 1000.0);
    box.start_time = ClampToFloat(ChartNumber(ChartElement(entry, 0)) / 1000.0);
    // A tempo change sits on the first note at or after its section.
    box.bpm = pendingBpm;
    // Clearing the caller's variable lets just one note carry the change. If a section sets 150
    // but has no notes, the first note of a later section gets 150 and the one after it -1.
    pendingBpm = -1;
    // With fewer than five elements there is no pitch, and the note value is used instead.
    box.midi = entry.size() >= 5 ? ChartInt(ChartElement(entry, 4)) : box.note_id;
    return box;
}

} // namespace

std::optional<ParsedChart> ParseLongChart(std::string_view text, float baseBoxSpeed) {
    ENGINE_LOG_DEBUG("Loading data v2...");
    json root = engine::res::ParseBoundedJson(text, "chart (long form)");
    if (root.is_discarded() || !root.is_object()) {
        ENGINE_LOG_ERROR("chart text is not a JSON object (long form)");
        return std::nullopt;
    }

    ParsedChart chart;
    LevelSong levelSong;
    const json* song = ChartMember(root, "song");
    // A missing "song" is not a failure: the header keeps its defaults and the result is a chart
    // without notes.
    if (song != nullptr) levelSong.song = ReadHeader(*song);
    Level& level = levelSong.song;

    chart.minLength = 0;
    chart.bpm = TruncateToInt32(level.bpm);
    // The header's speed is a factor on the base speed; without one (or with none above 0) the
    // notes would never move.
    if (!(level.speed > 0)) {
        ENGINE_LOG_WARN("chart header speed {} is missing or not above 0; the notes scroll at the base speed",
                        level.speed);
        level.speed = 1.0f;
    }
    // Turns the factor into an amount on top of the base speed. With a base of 10, a header speed
    // of 1.5 gives an offset of 5, and 1 gives 0.
    chart.offsetSpeed = ClampToFloat((static_cast<double>(level.speed) - 1.0) * baseBoxSpeed);

    const json* sections = song != nullptr ? ChartMember(*song, "notes") : nullptr;
    if (sections != nullptr && sections->is_array()) {
        std::int32_t pendingBpm = -1;
        std::size_t skipped = 0;
        for (std::size_t i = 0; i < sections->size(); ++i) {
            // The index is valid because ReadHeader made one Note for each element of this same
            // array.
            const Note& section = level.notes[i];
            // Set before the entries are read, so the section's own first note can carry the
            // change. If several sections change the tempo before a note appears, the last one
            // wins.
            if (section.changeBPM) pendingBpm = section.bpm;
            const json* entries = ChartMember((*sections)[i], "sectionNotes");
            if (entries == nullptr || !entries->is_array()) continue;
            for (const json& entry : *entries) {
                if (!entry.is_array()) {
                    // A skipped entry does not use up the pending tempo; it waits for the next
                    // real note.
                    ++skipped;
                    continue;
                }
                chart.notes.push_back(ReadEntry(entry, section, pendingBpm));
            }
        }
        if (skipped > 0) ENGINE_LOG_WARN("chart: {} note entries are not arrays and were skipped", skipped);
    }

    chart.numNote = static_cast<std::int32_t>(chart.notes.size());
    // level refers into levelSong, so the header has to be normalised before levelSong is moved
    // into the chart.
    NormaliseHeader(level);
    SortNotesByTime(chart.notes);
    chart.level = std::move(levelSong);
    return chart;
}

} // namespace longform

std::optional<ParsedChart> ParseCompactChart(std::string_view text) {
    // The qualified name matters: unqualified, the call would find this function itself and
    // recurse.
    return compact::ParseCompactChart(text);
}

std::optional<ParsedChart> ParseLongChart(std::string_view text, float baseBoxSpeed) {
    return longform::ParseLongChart(text, baseBoxSpeed);
}

} // namespace game::reference
