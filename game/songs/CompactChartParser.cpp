#include "game/songs/CompactChartParser.h"

#include "engine/debug/Log.h"
#include "engine/res/BoundedJson.h"
#include "game/songs/ChartValueReader.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <nlohmann/json.hpp>
#include <utility>

namespace game {
namespace {

using nlohmann::json;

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

std::string_view LongKeyFor(std::string_view key) {
    for (const auto& [shortKey, longKey] : SHORT_KEYS) {
        if (key == shortKey) return longKey;
    }
    return key;
}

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
        if (key != "note_tag") ExpandKeys(member, depth + 1);
    }
}

BoxBaseData ReadNote(const json& note) {
    BoxBaseData box;
    box.note_id = ChartInt(ChartMember(note, "note_id"));
    box.mustHitSection = ChartBool(ChartMember(note, "mustHitSection"));
    const json* tag = ChartMember(note, "note_tag");
    box.note_tag = tag == nullptr || tag->is_null() ? std::string() : ChartTagText(tag);
    box.length = ChartFloat(ChartMember(note, "length"));
    box.start_time = ChartFloat(ChartMember(note, "start_time"));
    box.bpm = ChartInt(ChartMember(note, "bpm"), -1);
    box.midi = ChartInt(ChartMember(note, "midi"), 0);
    return box;
}

} // namespace

void ExpandCompactChartKeys(json& value) {
    ExpandKeys(value, 0);
}

std::optional<ParsedChart> ParseCompactChart(std::string_view text) {
    json root = engine::res::ParseBoundedJson(text, "chart (compact form)");
    if (root.is_discarded() || !root.is_object()) {
        ENGINE_LOG_ERROR("chart text is not a JSON object (compact form)");
        return std::nullopt;
    }
    ExpandCompactChartKeys(root);

    ParsedChart chart;
    chart.minLength = ChartInt(ChartMember(root, "min_length"));
    chart.bpm = ChartInt(ChartMember(root, "bpm"));
    chart.offsetSpeed = ChartFloat(ChartMember(root, "speed_offset"));

    const json* track = ChartMember(root, "track_1");
    if (track != nullptr && track->is_array()) {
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
        if (ChartInt(claimed) != chart.numNote) {
            ENGINE_LOG_WARN("compact chart claims {} notes but holds {}", ChartInt(claimed), chart.numNote);
        }
    }
    SortNotesByTime(chart.notes);
    return chart;
}

} // namespace game
