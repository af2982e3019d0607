/*
 * Builds the graph of challenges from JSON text and keeps each loaded map for later calls. Reading
 * takes two passes: the first creates the challenges with their goals and sets their successor ids
 * aside, the second turns those ids into pointers through Find. The start is chosen last, from the
 * finished list.
 */
#include "game/progression/challenges/ChallengeRoadMap.h"

#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "game/progression/achievements/AchievementAssetReader.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

namespace game {

// A linear search that reads each element's id, so the list must hold no null pointers.
std::shared_ptr<BaseChallenge> ChallengeRoadMap::Find(std::string_view id) const {
    auto it = std::find_if(challenges.begin(), challenges.end(), [&](const auto& c) { return c->id == id; });
    return it == challenges.end() ? nullptr : *it;
}

std::shared_ptr<ChallengeRoadMap> ChallengeRoadMap::FromJsonText(std::string_view text) {
    auto map = std::make_shared<ChallengeRoadMap>();
    // With exceptions switched off, malformed text gives a discarded value, which is not an object
    // and so ends in the error branch below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    const auto list = json.is_object() ? json.find("challenges") : json.end();
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        ENGINE_LOG_ERROR("challenge road map: not an object with a challenges list");
        return map;
    }
    // Runs parallel to map->challenges: nextIds[i] belongs to challenges[i]. Entries that are left
    // out must be skipped before either list grows, or the successors would shift to the wrong
    // challenge.
    std::vector<std::vector<std::string>> nextIds;
    for (const nlohmann::json& entry : *list) {
        const auto id = entry.is_object() ? entry.find("id") : entry.end();
        if (!entry.is_object() || id == entry.end() || !id->is_string() || id->get<std::string>().empty()) {
            ENGINE_LOG_ERROR("challenge road map: a challenge without an id is left out");
            continue;
        }
        // The first entry with an id wins, which keeps ids unique for the lookups by Find.
        if (map->Find(id->get<std::string>())) {
            ENGINE_LOG_ERROR("challenge road map: challenge '{}' is listed twice", id->get<std::string>());
            continue;
        }
        const auto kind = entry.find("type");
        // A missing type, or any other one, gives a plain BaseChallenge.
        const bool empty =
            kind != entry.end() && kind->is_string() && kind->get<std::string>() == "EmptyChallenge";
        std::shared_ptr<BaseChallenge> challenge =
            empty ? std::make_shared<EmptyChallenge>() : std::make_shared<BaseChallenge>();
        challenge->id = id->get<std::string>();
        if (auto goals = entry.find("challengeAchievements"); goals != entry.end() && goals->is_array())
            for (const nlohmann::json& goal : *goals)
                if (auto a = AchievementAssetReader::ReadChallengeAchievement(goal))
                    challenge->challengeAchievements.push_back(std::move(a));
        std::vector<std::string> next;
        if (auto n = entry.find("next"); n != entry.end() && n->is_array())
            for (const nlohmann::json& nextId : *n)
                if (nextId.is_string()) next.push_back(nextId.get<std::string>());
        map->challenges.push_back(std::move(challenge));
        // Pushed even when the entry has no successors, to keep both lists the same length.
        nextIds.push_back(std::move(next));
    }
    // Linking waits until all challenges exist, because an entry may name one listed after it:
    // with a leading to b and b listed second, Find would still return null while a is being read.
    for (std::size_t i = 0; i < map->challenges.size(); ++i)
        for (const std::string& id : nextIds[i]) {
            if (auto next = map->Find(id))
                map->challenges[i]->nextChallenges.push_back(next);
            else
                ENGINE_LOG_ERROR("challenge road map: '{}' follows an unknown challenge '{}'",
                                 map->challenges[i]->id, id);
        }
    std::string startId;
    if (auto s = json.find("start"); s != json.end() && s->is_string()) startId = s->get<std::string>();
    map->start = startId.empty() && !map->challenges.empty() ? map->challenges.front() : map->Find(startId);
    // Reached with a non-empty list only when the start id matched nothing, so a map that has
    // challenges always gets a start.
    if (!map->start && !map->challenges.empty()) {
        ENGINE_LOG_ERROR("challenge road map: start '{}' names no challenge; the first one starts", startId);
        map->start = map->challenges.front();
    }
    return map;
}

std::shared_ptr<ChallengeRoadMap> ChallengeRoadMap::Load(std::string_view resourcePath) {
    // The transparent comparator lets find take the string view without building a string for each
    // call.
    static std::map<std::string, std::shared_ptr<ChallengeRoadMap>, std::less<>> loaded;
    if (auto it = loaded.find(resourcePath); it != loaded.end()) return it->second;
    auto asset = engine::res::Resources::Load<engine::res::TextAsset>(resourcePath);
    auto map = asset ? FromJsonText(asset->text()) : std::make_shared<ChallengeRoadMap>();
    if (!asset) ENGINE_LOG_ERROR("challenge road map '{}' is missing", resourcePath);
    // A map that came out empty because its asset is missing is stored too, so later calls for
    // that path neither try again nor repeat the error. All callers of a path share one map,
    // including changes to its challenges such as CanPlay.
    loaded.emplace(std::string(resourcePath), map);
    return map;
}

} // namespace game
