#include "game/core/records/GachaMasterCollection.h"

#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/res/TextAsset.h"
#include "game/core/stores/StoredDate.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

std::string StringMember(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A window bound: none for empty text; an unreadable one is reported and taken as none.
std::optional<StoredDate::TimePoint> Bound(const GachaMaster& gacha, const std::string& text) {
    if (text.empty()) return std::nullopt;
    auto when = StoredDate::FromText(text);
    if (!when)
        ENGINE_LOG_WARN("gacha {}: '{}' is not a date; its window is open on that side", gacha.id, text);
    return when;
}

} // namespace

bool GachaMaster::IsAvailable(std::chrono::system_clock::time_point now) const {
    const auto start = Bound(*this, startTime);
    const auto end = Bound(*this, endTime);
    return (!start || *start <= now) && (!end || *end > now);
}

std::vector<GachaMaster>
GachaMasterCollection::GetAvailableGachaMasters(std::chrono::system_clock::time_point now) const {
    std::vector<GachaMaster> available;
    for (const GachaMaster& gacha : listGachaMaster)
        if (gacha.IsAvailable(now)) available.push_back(gacha);
    return available;
}

std::optional<GachaMasterCollection> GachaMasterCollection::FromJsonText(std::string_view text) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    GachaMasterCollection table;
    auto list = root.find("listGachaMaster");
    if (list == root.end() || !list->is_array()) return table;
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_object()) continue;
        GachaMaster gacha;
        gacha.id = StringMember(entry, "id");
        if (auto item = entry.find("itemRequire"); item != entry.end() && item->is_object())
            gacha.itemRequireId = StringMember(*item, "id");
        gacha.startTime = StringMember(entry, "startTime");
        gacha.endTime = StringMember(entry, "endTime");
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
    return std::make_shared<GachaMasterCollection>(std::move(*table));
}

} // namespace game
