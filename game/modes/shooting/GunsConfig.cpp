/*
 * Reads the guns list from packaged JSON and loads the template of each gun. Parse turns text into
 * entries and can be used alone; PackagedEntries feeds it the packaged asset, and LoadPackaged
 * adds the templates found through each entry's gunID.
 */
#include "game/modes/shooting/GunsConfig.h"

#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/res/TextAsset.h"
#include "game/modes/shooting/ShottingGameController.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {
// Each axis falls back separately: an object holding only y = 2 over a fallback of (1, 1, 1) gives
// (1, 2, 1).
engine::Vec3 ReadVec3(const nlohmann::json& object, const char* key, engine::Vec3 fallback) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_object()) return fallback;
    return {it->value("x", fallback.x), it->value("y", fallback.y), it->value("z", fallback.z)};
}
} // namespace

std::vector<GunsConfig::Entry> GunsConfig::Parse(std::string_view json) {
    std::vector<Entry> out;
    // With exceptions switched off, malformed text yields a discarded value, which is not an
    // object and so ends in the error branch below.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object() || !root.contains("listGuns") || !root["listGuns"].is_array()) {
        ENGINE_LOG_ERROR("[GunsConfig] the guns list has no \"listGuns\" array");
        return out;
    }
    for (const auto& item : root["listGuns"]) {
        // An item without a string gunID is skipped and the rest are still read. Repeated ids are
        // all kept, in file order.
        if (!item.is_object() || !item.value("gunID", nlohmann::json()).is_string()) continue;
        Entry entry;
        entry.gunID = item["gunID"].get<std::string>();
        if (entry.gunID.empty()) continue;
        // Passing the entry's own value as the fallback keeps its default when the key is absent.
        entry.restPosition = ReadVec3(item, "restPosition", entry.restPosition);
        entry.coin = item.value("coin", 0);
        if (const auto weapon = item.find("weapon"); weapon != item.end() && weapon->is_object()) {
            entry.scale = weapon->value("scale", entry.scale);
            entry.offsetPosition = ReadVec3(*weapon, "offsetPosition", entry.offsetPosition);
            entry.offsetRotation = ReadVec3(*weapon, "offsetRotation", entry.offsetRotation);
            entry.offsetScale = ReadVec3(*weapon, "offsetScale", entry.offsetScale);
            entry.description = weapon->value("description", std::string());
        }
        out.push_back(std::move(entry));
    }
    return out;
}

std::vector<GunsConfig::Entry> GunsConfig::PackagedEntries() {
    auto text = engine::res::Resources::Load<engine::res::TextAsset>("guns/GunsConfig");
    // A missing asset gives an empty list, with no error logged here.
    return text ? Parse(text->text()) : std::vector<Entry>{};
}

GunsConfig GunsConfig::LoadPackaged() {
    GunsConfig config;
    config.entries = PackagedEntries();
    // An entry whose template does not load stays in entries but adds nothing to listGuns, so the
    // two lists can differ in length and an index into one may not fit the other.
    for (const Entry& entry : config.entries)
        if (auto gun = engine::res::Resources::Load<engine::res::Template>(
                ShottingGameController::GunResourcePath(entry.gunID)))
            config.listGuns.push_back(std::move(gun));
    return config;
}

} // namespace game
