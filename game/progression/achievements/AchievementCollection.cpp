/*
 * Builds the list of achievements the game judges and displays, and runs events against it. JSON
 * entries become objects through AchievementAssetReader, and Load keeps each finished collection
 * in a cache that lasts for the run. The queries are layered: AllAchievements puts the built-in
 * unlocks before the loaded entries, UncollectedAchievements filters that list, and
 * CheckAchievementEvent judges what remains. The lists are new vectors, but they share the loaded
 * entries, so state an entry gathers while being judged carries over to the next call.
 */
#include "game/progression/achievements/AchievementCollection.h"

#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "game/progression/achievements/AchievementAssetReader.h"

#include <map>
#include <nlohmann/json.hpp>

namespace game {

std::shared_ptr<AchievementCollection> AchievementCollection::FromJsonText(std::string_view text) {
    auto collection = std::make_shared<AchievementCollection>();
    // With exceptions switched off, malformed text gives a discarded value instead of a throw.
    // That value is not an object, so it ends in the logged error below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    const auto list = json.is_object() ? json.find("allAchievements") : json.end();
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        ENGINE_LOG_ERROR("achievement collection: not an object with an allAchievements list");
        return collection;
    }
    for (const nlohmann::json& entry : *list)
        if (AchievementPtr a = AchievementAssetReader::ReadAchievement(entry))
            collection->allAchievements.push_back(std::move(a));
    return collection;
}

std::shared_ptr<AchievementCollection> AchievementCollection::Load(std::string_view resourcePath) {
    // The transparent comparator std::less<> lets find take the string_view without building a
    // std::string first.
    static std::map<std::string, std::shared_ptr<AchievementCollection>, std::less<>> loaded;
    if (auto it = loaded.find(resourcePath); it != loaded.end()) return it->second;
    auto asset = engine::res::Resources::Load<engine::res::TextAsset>(resourcePath);
    std::shared_ptr<AchievementCollection> collection;
    if (!asset) {
        ENGINE_LOG_ERROR("achievement collection '{}' is missing", resourcePath);
        collection = std::make_shared<AchievementCollection>();
    } else {
        collection = FromJsonText(asset->text());
    }
    loaded.emplace(std::string(resourcePath), collection);
    return collection;
}

std::vector<AchievementPtr> AchievementCollection::AllAchievements() const {
    std::vector<AchievementPtr> list = {
        GeneralAchievement::TwoRallekModeAchievement(), GeneralAchievement::ShottingModeAchievement(),
        GeneralAchievement::TilesHopModeAchievement(),  GeneralAchievement::ChallengeAchievement(),
        GeneralAchievement::NodeUpModeAchievement(),
    };
    list.insert(list.end(), allAchievements.begin(), allAchievements.end());
    return list;
}

std::vector<AchievementPtr> AchievementCollection::UncollectedAchievements() const {
    std::vector<AchievementPtr> list;
    // The vector is a temporary of this loop, so moving pointers out of it leaves allAchievements
    // untouched.
    for (AchievementPtr& a : AllAchievements())
        if (a && !a->Collected()) list.push_back(std::move(a));
    return list;
}

std::vector<AchievementPtr>
AchievementCollection::CheckAchievementEvent(const IGameActivity* activity) const {
    std::vector<AchievementPtr> completed;
    for (AchievementPtr& a : UncollectedAchievements())
        if (a->CheckAchievementEvent(activity)) completed.push_back(std::move(a));
    return completed;
}

} // namespace game
