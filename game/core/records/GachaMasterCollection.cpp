/*
 * Turns the packaged JSON table into gacha records and answers which of them run at a given time.
 * LoadPackaged fetches the text and passes it to FromJsonText, which fills missing or mistyped
 * members with defaults and drops entries that lack an id or a paying item. Dates stay as text in
 * the records and are parsed at each availability check, so a bad date shows up there and not
 * while loading.
 */
#include "game/core/records/GachaMasterCollection.h"

#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/res/TextAsset.h"
#include "game/core/config/GameConfig.h"
#include "game/core/settings/SettingController.h"
#include "game/core/stores/StoredDate.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

// A missing member and one of another type both give empty text, which is how FromJsonText later
// notices an absent id.
std::string StringMember(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

float NumberMember(const nlohmann::json& object, const char* key, float fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<float>() : fallback;
}

// A window bound: none for empty text; false for text that is no date (reported).
bool Bound(const GachaMaster& gacha, const std::string& text, std::optional<StoredDate::TimePoint>& out) {
    // Success with `out` left empty means that this side of the window is unlimited.
    if (text.empty()) return true;
    out = StoredDate::FromText(text);
    if (!out) ENGINE_LOG_WARN("gacha {}: '{}' is not a date; the gacha is closed", gacha.id, text);
    return out.has_value();
}

// White unless told otherwise, channel by channel: an object holding just r = 0.5 gives (0.5, 1,
// 1, 1).
engine::Color ColorMember(const nlohmann::json& object, const char* key) {
    engine::Color c{1, 1, 1, 1};
    auto it = object.find(key);
    if (it == object.end() || !it->is_object()) return c;
    c.r = NumberMember(*it, "r", 1);
    c.g = NumberMember(*it, "g", 1);
    c.b = NumberMember(*it, "b", 1);
    c.a = NumberMember(*it, "a", 1);
    return c;
}

} // namespace

bool GachaMaster::IsAvailable(std::chrono::system_clock::time_point now) const {
    std::optional<StoredDate::TimePoint> start, end;
    if (!Bound(*this, startTime, start) || !Bound(*this, endTime, end)) return false;
    // The start is inclusive and the end exclusive: a window from 10:00 to 12:00 holds at 10:00
    // but no longer at 12:00, so back-to-back windows do not overlap.
    return (!start || *start <= now) && (!end || *end > now);
}

std::string GachaMaster::DescriptionByCurrentLanguage() const {
    if (GameConfig::SETTING_LANGUAGE_ENABLE == 0) return description;
    const int language = SettingController::CurrentLanguage();
    // The language number is used directly as an index; with three descriptions, language 3 falls
    // back to the default text.
    if (language >= 0 && static_cast<std::size_t>(language) < descriptions.size())
        return descriptions[static_cast<std::size_t>(language)];
    return description;
}

std::vector<GachaMaster>
GachaMasterCollection::GetAvailableGachaMasters(std::chrono::system_clock::time_point now) const {
    std::vector<GachaMaster> available;
    for (const GachaMaster& gacha : listGachaMaster)
        if (gacha.IsAvailable(now)) available.push_back(gacha);
    return available;
}

std::optional<GachaMasterCollection> GachaMasterCollection::FromJsonText(std::string_view text) {
    // With exceptions turned off, malformed text comes back as a discarded value, tested on the
    // next line, instead of throwing.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    GachaMasterCollection table;
    auto list = root.find("listGachaMaster");
    // An object without a usable list is an empty table, not a failure, so LoadPackaged then
    // returns a table with no gachas rather than null.
    if (list == root.end() || !list->is_array()) return table;
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_object()) continue;
        GachaMaster gacha;
        gacha.id = StringMember(entry, "id");
        if (auto item = entry.find("itemRequire"); item != entry.end() && item->is_object()) {
            gacha.itemRequireId = StringMember(*item, "id");
            gacha.itemRequireIcon = StringMember(*item, "icon");
        }
        // The cost is read as a float and cut to a whole number, so 7.9 becomes 7; a missing or
        // non-numeric cost becomes 5.
        gacha.numItemPerRound = static_cast<int>(NumberMember(entry, "numItemPerRound", 5));
        gacha.description = StringMember(entry, "description");
        if (auto d = entry.find("descriptions"); d != entry.end() && d->is_array())
            for (const nlohmann::json& text : *d)
                if (text.is_string()) gacha.descriptions.push_back(text.get<std::string>());
        if (auto rows = entry.find("listRewards"); rows != entry.end() && rows->is_array())
            for (const nlohmann::json& row : *rows) {
                if (!row.is_object()) continue;
                GachaRewardMaster r;
                r.name = StringMember(row, "name");
                if (auto reward = row.find("reward"); reward != row.end())
                    r.reward = RewardData::FromJson(*reward);
                r.icon = StringMember(row, "icon");
                r.customBgIcon = StringMember(row, "customBgIcon");
                r.customColor = ColorMember(row, "customColor");
                // A row without a numeric weight stays in the list with weight 0.
                r.weight = NumberMember(row, "weight", 0);
                gacha.listRewards.push_back(std::move(r));
            }
        gacha.startTime = StringMember(entry, "startTime");
        gacha.endTime = StringMember(entry, "endTime");
        // Checked after the whole entry is read; a rejected gacha is dropped together with its
        // reward rows, while the rest of the table still loads.
        if (gacha.id.empty() || gacha.itemRequireId.empty()) {
            ENGINE_LOG_WARN("gacha table: an entry without an id or an item is skipped");
            continue;
        }
        table.listGachaMaster.push_back(std::move(gacha));
    }
    return table;
}

std::shared_ptr<GachaMasterCollection> GachaMasterCollection::LoadPackaged() {
    auto text = engine::res::Resources::Load<engine::res::TextAsset>(RESOURCE_PATH);
    if (!text) return nullptr;
    auto table = FromJsonText(text->text());
    if (!table) {
        ENGINE_LOG_ERROR("the gacha table {} cannot be read", RESOURCE_PATH);
        return nullptr;
    }
    // The table is moved into shared ownership, so callers can hold it without copying its rows.
    return std::make_shared<GachaMasterCollection>(std::move(*table));
}

} // namespace game
