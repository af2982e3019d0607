#pragma once
// The small records a song catalogue carries besides its songs: story weeks, the week graph, mods and
// the event an event catalogue belongs to. Icons are sprite names.

#include "engine/res/FieldsFwd.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace game {

/// One story week as the song lists show it.
struct WeekInfo {
    /// Week number.
    std::int32_t week = 0;
    /// Stable week id.
    std::string weekId;
    /// Display name.
    std::string weekName;
    /// Sprite name of the player's icon.
    std::string iconMyPlayer;
    /// Sprite name of the opponent's icon.
    std::string iconOP;

    /// The data fields, under their own names in this order.
    static void describe(engine::res::Fields<WeekInfo>& f);
};

/// One node of the week graph.
struct WeekRelationship {
    /// The week.
    std::string weekId;
    /// Weeks shown after this one.
    std::vector<std::string> nextWeeksId;
    /// Weeks shown before this one.
    std::vector<std::string> previousWeeksId;
    /// Weeks that clearing this one unlocks.
    std::vector<std::string> nextWeeksIdCanUnlock;

    /// The data fields, under their own names in this order.
    static void describe(engine::res::Fields<WeekRelationship>& f);
};

/// A mod entry of the catalogue (carried only).
struct ModInfo {
    /// Mod id.
    std::string modId;
    /// Display name.
    std::string modName;
    /// Sprite name of its icon.
    std::string icon;
    /// Tags.
    std::vector<std::string> tags;
    /// Its weeks.
    std::vector<std::string> listWeekId;

    /// The data fields, under their own names in this order.
    static void describe(engine::res::Fields<ModInfo>& f);
};

/// The event an event catalogue belongs to. Only the id is known here; the event's own settings
/// belong to the progression records.
struct SongEventData {
    /// Prefix of the event's preference keys; empty outside events.
    std::string eventId;

    /// The data field "eventId".
    static void describe(engine::res::Fields<SongEventData>& f);
};

/// JSON forms: the data fields.
void to_json(nlohmann::ordered_json& j, const WeekInfo& v);
/// Forgiving read: missing or mistyped members keep their defaults.
void from_json(const nlohmann::json& j, WeekInfo& v);
/// JSON form.
void to_json(nlohmann::ordered_json& j, const WeekRelationship& v);
/// Forgiving read.
void from_json(const nlohmann::json& j, WeekRelationship& v);
/// JSON form.
void to_json(nlohmann::ordered_json& j, const ModInfo& v);
/// Forgiving read.
void from_json(const nlohmann::json& j, ModInfo& v);
/// JSON form.
void to_json(nlohmann::ordered_json& j, const SongEventData& v);
/// Forgiving read.
void from_json(const nlohmann::json& j, SongEventData& v);

} // namespace game
