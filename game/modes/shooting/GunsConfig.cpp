#include "game/modes/shooting/GunsConfig.h"

#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/res/TextAsset.h"
#include "game/modes/shooting/ShottingGameController.h"

#include <nlohmann/json.hpp>

namespace game {

std::vector<GunsConfig::Entry> GunsConfig::Parse(std::string_view json) {
    std::vector<Entry> out;
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object() || !root.contains("listGuns") || !root["listGuns"].is_array()) {
        ENGINE_LOG_ERROR("[GunsConfig] the guns list has no \"listGuns\" array");
        return out;
    }
    for (const auto& item : root["listGuns"]) {
        if (!item.is_object() || !item.value("gunID", nlohmann::json()).is_string()) continue;
        Entry entry;
        entry.gunID = item["gunID"].get<std::string>();
        if (entry.gunID.empty()) continue;
        if (const auto rest = item.find("restPosition"); rest != item.end() && rest->is_object())
            entry.restPosition = {rest->value("x", entry.restPosition.x),
                                  rest->value("y", entry.restPosition.y),
                                  rest->value("z", entry.restPosition.z)};
        entry.coin = item.value("coin", 0);
        out.push_back(std::move(entry));
    }
    return out;
}

std::vector<GunsConfig::Entry> GunsConfig::PackagedEntries() {
    auto text = engine::res::Resources::Load<engine::res::TextAsset>("guns/GunsConfig");
    return text ? Parse(text->text()) : std::vector<Entry>{};
}

GunsConfig GunsConfig::LoadPackaged() {
    GunsConfig config;
    config.entries = PackagedEntries();
    for (const Entry& entry : config.entries)
        if (auto gun = engine::res::Resources::Load<engine::res::Template>(
                ShottingGameController::GunResourcePath(entry.gunID)))
            config.listGuns.push_back(std::move(gun));
    return config;
}

} // namespace game
