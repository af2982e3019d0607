#include "game/songs/LongChartParser.h"

#include "engine/debug/Log.h"
#include "engine/res/BoundedJson.h"
#include "game/songs/ChartValueReader.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace game {
namespace {

using nlohmann::json;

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
        for (const json& section : *sections) level.notes.push_back(ReadSection(section));
    }
    return level;
}

// Song names double as ids in file names and keys, hence lower case and no spaces.
void NormaliseHeader(Level& level) {
    if (!level.partnerVersion && level.partner) level.partnerVersion = level.partner;
    for (char& c : level.song) {
        c = c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
}

// entry: [time ms, value, hold ms, tag?, pitch?]
BoxBaseData ReadEntry(const json& entry, const Note& section, std::int32_t& pendingBpm) {
    BoxBaseData box;
    box.note_id = ChartInt(ChartElement(entry, 1));
    box.mustHitSection = section.mustHitSection;
    box.partnerSection = section.partnerSection && box.note_id < 4;
    box.note_tag = entry.size() < 4 ? std::string() : ChartTagText(ChartElement(entry, 3));
    box.length = ClampToFloat(ChartNumber(ChartElement(entry, 2)) / 1000.0);
    box.start_time = ClampToFloat(ChartNumber(ChartElement(entry, 0)) / 1000.0);
    // A tempo change sits on the first note at or after its section.
    box.bpm = pendingBpm;
    pendingBpm = -1;
    box.midi = entry.size() >= 5 ? ChartInt(ChartElement(entry, 4)) : box.note_id;
    return box;
}

} // namespace

bool IsLongChartText(std::string_view text) {
    return text.find("sectionNotes") != std::string_view::npos;
}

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
    chart.offsetSpeed = ClampToFloat((static_cast<double>(level.speed) - 1.0) * baseBoxSpeed);

    const json* sections = song != nullptr ? ChartMember(*song, "notes") : nullptr;
    if (sections != nullptr && sections->is_array()) {
        std::int32_t pendingBpm = -1;
        std::size_t skipped = 0;
        for (std::size_t i = 0; i < sections->size(); ++i) {
            const Note& section = level.notes[i];
            if (section.changeBPM) pendingBpm = section.bpm;
            const json* entries = ChartMember((*sections)[i], "sectionNotes");
            if (entries == nullptr || !entries->is_array()) continue;
            for (const json& entry : *entries) {
                if (!entry.is_array()) {
                    ++skipped;
                    continue;
                }
                chart.notes.push_back(ReadEntry(entry, section, pendingBpm));
            }
        }
        if (skipped > 0) ENGINE_LOG_WARN("chart: {} note entries are not arrays and were skipped", skipped);
    }

    chart.numNote = static_cast<std::int32_t>(chart.notes.size());
    NormaliseHeader(level);
    SortNotesByTime(chart.notes);
    chart.level = std::move(levelSong);
    return chart;
}

} // namespace game
