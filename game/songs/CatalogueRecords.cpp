/*
 * Binds the members of each catalogue record to their JSON names in one place, its describe
 * function. The to_json and from_json pairs name no members themselves and leave the work to
 * WriteRecord and ReadRecord. They are free functions in the records' namespace because
 * nlohmann::json finds them by argument-dependent lookup.
 */
#include "game/songs/CatalogueRecords.h"

#include "game/core/records/ForgivingFields.h"

#include <nlohmann/json.hpp>

namespace game {

// These strings are the keys in the data. After renaming one, existing data would count as lacking
// that member, and it would keep its default.
void WeekInfo::describe(engine::res::Fields<WeekInfo>& f) {
    ForgivingFields(f)
        .Field("week", &WeekInfo::week)
        .Field("weekId", &WeekInfo::weekId)
        .Field("weekName", &WeekInfo::weekName)
        .Field("iconMyPlayer", &WeekInfo::iconMyPlayer)
        .Field("iconOP", &WeekInfo::iconOP);
}

void WeekRelationship::describe(engine::res::Fields<WeekRelationship>& f) {
    ForgivingFields(f)
        .Field("weekId", &WeekRelationship::weekId)
        .Field("nextWeeksId", &WeekRelationship::nextWeeksId)
        .Field("previousWeeksId", &WeekRelationship::previousWeeksId)
        .Field("nextWeeksIdCanUnlock", &WeekRelationship::nextWeeksIdCanUnlock);
}

void ModInfo::describe(engine::res::Fields<ModInfo>& f) {
    ForgivingFields(f)
        .Field("modId", &ModInfo::modId)
        .Field("modName", &ModInfo::modName)
        .Field("icon", &ModInfo::icon)
        .Field("tags", &ModInfo::tags)
        .Field("listWeekId", &ModInfo::listWeekId);
}

void SongEventData::describe(engine::res::Fields<SongEventData>& f) {
    ForgivingFields(f).Field("eventId", &SongEventData::eventId);
}

// ordered_json keeps insertion order, whereas the plain json taken by the reads sorts its keys, so
// reading cannot rely on the order of members.
void to_json(nlohmann::ordered_json& j, const WeekInfo& v) {
    j = WriteRecord(v);
}

void from_json(const nlohmann::json& j, WeekInfo& v) {
    ReadRecord(j, v, "week info");
}

void to_json(nlohmann::ordered_json& j, const WeekRelationship& v) {
    j = WriteRecord(v);
}

void from_json(const nlohmann::json& j, WeekRelationship& v) {
    ReadRecord(j, v, "week relationship");
}

void to_json(nlohmann::ordered_json& j, const ModInfo& v) {
    j = WriteRecord(v);
}

void from_json(const nlohmann::json& j, ModInfo& v) {
    ReadRecord(j, v, "mod info");
}

void to_json(nlohmann::ordered_json& j, const SongEventData& v) {
    j = WriteRecord(v);
}

void from_json(const nlohmann::json& j, SongEventData& v) {
    ReadRecord(j, v, "event data");
}

} // namespace game
