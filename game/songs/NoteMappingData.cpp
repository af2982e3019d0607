/*
 * Answers which mapping rule or note template applies to a note, by scanning lists in order and
 * taking the first match. ToChartMapping wraps the rule lookup in a callback for the chart loader.
 */
#include "game/songs/NoteMappingData.h"

namespace game {

namespace {
std::shared_ptr<const NoteMappingItem> FirstMatch(const std::vector<std::shared_ptr<NoteMappingItem>>& rules,
                                                  int noteId, const std::string& tag, bool playerSide) {
    for (const auto& rule : rules)
        if (rule && rule->Matches(noteId, tag, playerSide)) return rule;
    return nullptr;
}
} // namespace

// Order decides between overlapping rules: a match in listRuntime hides those in list, and within
// a list the earlier rule wins.
std::shared_ptr<const NoteMappingItem> NoteMappingData::FindItem(int noteId, const std::string& tag,
                                                                 bool playerSide) const {
    if (auto rule = FirstMatch(listRuntime, noteId, tag, playerSide)) return rule;
    return FirstMatch(list, noteId, tag, playerSide);
}

// The pointer leads into listNotePrefab, so it holds only while this asset lives and that vector
// is not changed.
const NoteMappingPrefab* NoteMappingData::FindPrefab(int noteId, const std::string& tag,
                                                     bool playerSide) const {
    for (const auto& entry : listNotePrefab)
        if (entry.Matches(noteId, tag, playerSide)) return &entry;
    return nullptr;
}

const engine::res::AssetRef<engine::res::Template>*
NoteMappingData::GetNotePrefab(int noteId, const std::string& tag, bool playerSide, bool isLong) const {
    const NoteMappingPrefab* entry = FindNotePrefab(noteId, tag, playerSide);
    return entry ? &entry->GetPrefab(isLong) : nullptr;
}

// The two conversion flags are copied now, while rules are looked up at each call, so later
// additions to listRuntime still take effect. Null data gives a default mapping.
ChartNoteMapping NoteMappingData::ToChartMapping(std::shared_ptr<const NoteMappingData> data) {
    ChartNoteMapping mapping;
    if (!data) return mapping;
    mapping.isConvertHeroToOpId4_7 = data->isConvertHeroToOpId4_7;
    mapping.isConvertOpToHeroId4_7 = data->isConvertOpToHeroId4_7;
    mapping.apply = [data](const BoxBaseData& parsed, BoxBaseData& copy) {
        // Matching reads the note as parsed, with mustHitSection as the player side; only the copy
        // is changed, and it stays untouched when false is returned.
        auto rule = data->FindMappingItem(parsed.note_id, parsed.note_tag, parsed.mustHitSection);
        if (!rule) return false;
        rule->ApplyToBox(copy);
        return true;
    };
    return mapping;
}

void NoteMappingData::describe(engine::res::Fields<NoteMappingData>& f) {
    f.Field("list", &NoteMappingData::list)
        .Field("listNotePrefab", &NoteMappingData::listNotePrefab)
        .Field("isConvertHeroToOpId4_7", &NoteMappingData::isConvertHeroToOpId4_7)
        .Field("isConvertOpToHeroId4_7", &NoteMappingData::isConvertOpToHeroId4_7)
        .Field("dataOffsetTime", &NoteMappingData::dataOffsetTime);
}

} // namespace game
