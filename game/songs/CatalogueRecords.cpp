#include "game/songs/CatalogueRecords.h"

#include "game/core/records/JsonFields.h"

#include <nlohmann/json.hpp>

namespace game {

void to_json(nlohmann::ordered_json& j, const WeekInfo& v) {
    j = nlohmann::ordered_json{{"week", v.week},
                               {"weekId", v.weekId},
                               {"weekName", v.weekName},
                               {"iconMyPlayer", v.iconMyPlayer},
                               {"iconOP", v.iconOP}};
}

void from_json(const nlohmann::json& j, WeekInfo& v) {
    ReadJsonField(j, "week", v.week, "week info");
    ReadJsonField(j, "weekId", v.weekId, "week info");
    ReadJsonField(j, "weekName", v.weekName, "week info");
    ReadJsonField(j, "iconMyPlayer", v.iconMyPlayer, "week info");
    ReadJsonField(j, "iconOP", v.iconOP, "week info");
}

void to_json(nlohmann::ordered_json& j, const WeekRelationship& v) {
    j = nlohmann::ordered_json{{"weekId", v.weekId},
                               {"nextWeeksId", v.nextWeeksId},
                               {"previousWeeksId", v.previousWeeksId},
                               {"nextWeeksIdCanUnlock", v.nextWeeksIdCanUnlock}};
}

void from_json(const nlohmann::json& j, WeekRelationship& v) {
    ReadJsonField(j, "weekId", v.weekId, "week relationship");
    ReadJsonField(j, "nextWeeksId", v.nextWeeksId, "week relationship");
    ReadJsonField(j, "previousWeeksId", v.previousWeeksId, "week relationship");
    ReadJsonField(j, "nextWeeksIdCanUnlock", v.nextWeeksIdCanUnlock, "week relationship");
}

void to_json(nlohmann::ordered_json& j, const ModInfo& v) {
    j = nlohmann::ordered_json{{"modId", v.modId},
                               {"modName", v.modName},
                               {"icon", v.icon},
                               {"tags", v.tags},
                               {"listWeekId", v.listWeekId}};
}

void from_json(const nlohmann::json& j, ModInfo& v) {
    ReadJsonField(j, "modId", v.modId, "mod info");
    ReadJsonField(j, "modName", v.modName, "mod info");
    ReadJsonField(j, "icon", v.icon, "mod info");
    ReadJsonField(j, "tags", v.tags, "mod info");
    ReadJsonField(j, "listWeekId", v.listWeekId, "mod info");
}

void to_json(nlohmann::ordered_json& j, const SongEventData& v) {
    j = nlohmann::ordered_json{{"eventId", v.eventId}};
}

void from_json(const nlohmann::json& j, SongEventData& v) {
    ReadJsonField(j, "eventId", v.eventId, "event data");
}

} // namespace game
