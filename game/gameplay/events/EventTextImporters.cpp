/*
 * Turns two JSON layouts into timeline entries appended to out. Each importer parses the whole
 * text, walks down to its list by key and converts it element by element; an element of the wrong
 * shape is skipped while the rest still count. Text that cannot be parsed becomes a discarded
 * value, which the key walk treats like a missing list.
 */
#include "game/gameplay/events/EventTextImporters.h"

#include "engine/debug/Log.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace game {

namespace {
using Json = nlohmann::json;

// A string's characters, a number's text, any other value's JSON text; empty when missing.
std::string TextValue(const Json& array, std::size_t i) {
    // Strings lose their JSON quotes: "BF" gives BF, 0.5 gives 0.5, and null gives an empty text
    // like a missing slot.
    if (!array.is_array() || i >= array.size()) return {};
    const Json& v = array[i];
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return {};
    return v.dump();
}

std::string WithoutQuotes(std::string text) {
    std::erase(text, '"');
    return text;
}

Json Parse(std::string_view text, std::string_view what) {
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) ENGINE_LOG_WARN("chart events: the {} is not JSON; it adds no entry", what);
    return j;
}

// The result points into j, so j must outlive it.
const Json* Path(const Json& j, std::initializer_list<const char*> keys) {
    const Json* at = &j;
    for (const char* key : keys) {
        if (!at->is_object()) return nullptr;
        const auto it = at->find(key);
        if (it == at->end()) return nullptr;
        at = &*it;
    }
    return at;
}

float Seconds(const Json& ms) {
    // 12500 ms gives 12.5; anything but a finite number gives -1, the mark for "not timed by
    // seconds".
    if (!ms.is_number()) return -1.0f;
    const double s = ms.get<double>() / 1000.0;
    return std::isfinite(s) ? static_cast<float>(s) : -1.0f;
}
} // namespace

void ImportChartEvents(std::string_view text, bool tagFromNameAndValues, std::vector<NoteEventData>& out) {
    const Json j = Parse(text, "event chart");
    const Json* sections = Path(j, {"song", "notes"});
    if (!sections || !sections->is_array()) return;
    for (const Json& section : *sections) {
        const Json* notes = Path(section, {"sectionNotes"});
        if (!notes || !notes->is_array()) continue;
        bool side = false;
        if (const Json* s = Path(section, {"mustHitSection"}); s && s->is_boolean()) side = s->get<bool>();
        for (const Json& e : *notes) {
            if (!e.is_array() || e.empty() || !e[0].is_number()) {
                ENGINE_LOG_WARN("chart events: an entry without a time is skipped");
                continue;
            }
            const double idValue = e.size() > 1 && e[1].is_number() ? e[1].get<double>() : -1.0;
            // The clamp keeps the cast defined for values beyond the int32 range: 3e9 becomes
            // 2000000000. Fractions are cut off, so 1.9 becomes 1.
            const std::int32_t id =
                std::isfinite(idValue) ? static_cast<std::int32_t>(std::clamp(idValue, -2.0e9, 2.0e9)) : -1;
            // [12000, -1, "Zoom", "0.015", "0.03"] gets the tag Zoom-0.015-0.03 with the flag and
            // Zoom without it. Missing values still leave their dashes, as in Zoom--.
            std::string tag = tagFromNameAndValues
                                  ? TextValue(e, 2) + "-" + TextValue(e, 3) + "-" + TextValue(e, 4)
                                  : WithoutQuotes(e.size() > 2 ? e[2].dump() : std::string());
            out.emplace_back(id, std::move(tag), TextValue(e, 2), TextValue(e, 3), TextValue(e, 4),
                             TextValue(e, 5), Seconds(e[0]), side);
        }
    }
}

void ImportEventsJson(std::string_view text, std::vector<NoteEventData>& out) {
    const Json j = Parse(text, "events text");
    const Json* groups = Path(j, {"song", "events"});
    if (!groups || !groups->is_array()) return;
    for (const Json& group : *groups) {
        if (!group.is_array() || group.size() < 2 || !group[0].is_number() || !group[1].is_array()) {
            ENGINE_LOG_WARN("chart events: an events group is not [time, [events]]; skipped");
            continue;
        }
        const float at = Seconds(group[0]);
        for (const Json& v : group[1]) {
            if (!v.is_array()) continue;
            std::string name = TextValue(v, 0), v1 = TextValue(v, 1), v2 = TextValue(v, 2);
            // The optional fourth value is kept as JSON text, so a string stays in its quotes
            // here.
            std::string v3 = v.size() >= 4 ? v[3].dump() : std::string();
            // The group [8000, [["Zoom", "1", "2"]]] gives the tag Zoom-1-2 at 8 seconds.
            out.emplace_back(-1, name + "-" + v1 + "-" + v2, name, v1, v2, std::move(v3), at, true);
        }
    }
}

} // namespace game
