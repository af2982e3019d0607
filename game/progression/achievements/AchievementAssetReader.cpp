/*
 * Builds achievements, challenge goals and their conditions from parsed JSON. An achievement's
 * "kind" picks the class to make, and a condition's "type" picks a reader from a table. Conditions
 * that hold other conditions call ReadFilters again, so they nest as deep as the data does.
 * Reading is lenient: a missing or misfit member keeps its default, and an unusable condition is
 * logged and left out while its neighbours are still read.
 */
#include "game/progression/achievements/AchievementAssetReader.h"

#include "engine/debug/Log.h"
#include "game/progression/achievements/CountableFilters.h"
#include "game/progression/achievements/MatchValueFilters.h"
#include "game/progression/achievements/MultipleFilters.h"
#include "game/progression/achievements/PlayConditionFilters.h"
#include "game/progression/achievements/SongWeekFilters.h"
#include "game/progression/achievements/TopPercentFilters.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>

namespace game {
namespace {
using Json = nlohmann::json;

// Reads a member into `to` when it is present with a fitting type; leaves the default otherwise.
template <class T>
void Get(const Json& j, const char* key, T& to) {
    // find gives end() for a value that is not an object, and an explicit null is treated like a
    // missing member.
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    // Flags may also be written as integers: 0 is false, and another number such as 2 is true.
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean())
            to = it->get<bool>();
        else if (it->is_number_integer())
            to = it->get<int>() != 0;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) to = it->get<std::string>();
    } else if constexpr (std::is_enum_v<T>) {
        // Enums are read by number, not by name, so renumbering an enum changes the meaning of
        // existing data.
        if (it->is_number_integer()) to = static_cast<T>(it->get<std::int32_t>());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (it->is_number()) to = it->get<T>();
    } else {
        // An integer field also takes a fractional number and cuts it toward zero: 95.9 is stored
        // as 95.
        if (it->is_number_integer())
            to = it->get<T>();
        else if (it->is_number_float())
            to = static_cast<T>(it->get<double>());
    }
}

// Serves both countable conditions; F needs count, compareModes and targets. The targets are full
// conditions, each with a "type" of its own.
template <class F>
std::shared_ptr<F> ReadCountable(const Json& j) {
    auto f = std::make_shared<F>();
    Get(j, "count", f->count);
    Get(j, "compareModes", f->compareModes);
    if (auto it = j.find("targets"); it != j.end()) f->targets = AchievementAssetReader::ReadFilters(*it);
    return f;
}

// Reads a group of conditions, used for a CombinedFilter entry and for each alternative of an
// OrFilter.
std::shared_ptr<CombinedFilter> ReadCombined(const Json& j) {
    auto f = std::make_shared<CombinedFilter>();
    if (auto it = j.find("filters"); it != j.end()) f->filters = AchievementAssetReader::ReadFilters(*it);
    return f;
}

// Shared by the WeekFilter entry and the week part of StoryModeWeekFilter, so a new member read
// here reaches both.
std::shared_ptr<WeekFilter> ReadWeek(const Json& j) {
    auto f = std::make_shared<WeekFilter>();
    Get(j, "week", f->week);
    Get(j, "weekId", f->weekId);
    Get(j, "useWeekId", f->useWeekId);
    return f;
}

std::shared_ptr<MissFilter> ReadMiss(const Json& j) {
    auto f = std::make_shared<MissFilter>();
    Get(j, "totalMiss", f->totalMiss);
    Get(j, "compareModes", f->compareModes);
    return f;
}

// Also reads the songFilter of a challenge goal, where the object needs no "type".
std::shared_ptr<SongFilter> ReadSong(const Json& j) {
    auto f = std::make_shared<SongFilter>();
    Get(j, "targetSpecificSong", f->targetSpecificSong);
    Get(j, "songIndex", f->songIndex);
    Get(j, "songId", f->songId);
    return f;
}

// Reads a condition that compares one value. The member pointer supplies both types:
// &ScoreFilter::score makes F ScoreFilter and V the type of score, and V in turn decides which
// conversion Get applies.
template <class F, class V>
FilterPtr ReadCompared(const Json& j, const char* key, V F::*field) {
    auto f = std::make_shared<F>();
    Get(j, key, (*f).*field);
    Get(j, "compareModes", f->compareModes);
    return f;
}

// The table is built on the first call and kept. Its keys must equal the "type" strings in the
// data letter for letter, unusual spellings included, and a new condition class cannot be read
// until it has an entry here.
const std::map<std::string, std::function<FilterPtr(const Json&)>, std::less<>>& Readers() {
    static const std::map<std::string, std::function<FilterPtr(const Json&)>, std::less<>> readers = {
        {"VolatineCountableFilter", [](const Json& j) { return ReadCountable<VolatineCountableFilter>(j); }},
        {"NoneVolatineCountableFilter",
         [](const Json& j) { return ReadCountable<NoneVolatineCountableFilter>(j); }},
        {"MultipleFilter",
         [](const Json& j) -> FilterPtr {
             auto f = std::make_shared<MultipleFilter>();
             // This key begins with a capital, unlike the others; the lookup is case-sensitive, so
             // "conditionMode" would be ignored.
             Get(j, "ConditionMode", f->conditionMode);
             if (auto it = j.find("targets"); it != j.end())
                 f->targets = AchievementAssetReader::ReadFilters(*it);
             return f;
         }},
        {"CombinedFilter", [](const Json& j) -> FilterPtr { return ReadCombined(j); }},
        {"OrFilter",
         [](const Json& j) -> FilterPtr {
             auto f = std::make_shared<OrFilter>();
             // Alternatives go straight to ReadCombined: they need no "type", and their "name" and
             // "achievementId" are not read. Elements that are not objects are dropped without a
             // log line.
             if (auto it = j.find("orCollection"); it != j.end() && it->is_array())
                 for (const Json& c : *it)
                     if (c.is_object()) f->orCollection.push_back(ReadCombined(c));
             return f;
         }},
        {"AccuracyFilter",
         [](const Json& j) { return ReadCompared(j, "accuracy", &AccuracyFilter::accuracy); }},
        {"CoolFilter", [](const Json& j) { return ReadCompared(j, "cool", &CoolFilter::cool); }},
        {"GoodFilter", [](const Json& j) { return ReadCompared(j, "good", &GoodFilter::good); }},
        {"PerfectFilter", [](const Json& j) { return ReadCompared(j, "perfect", &PerfectFilter::perfect); }},
        {"MissFilter", [](const Json& j) -> FilterPtr { return ReadMiss(j); }},
        {"ScoreFilter", [](const Json& j) { return ReadCompared(j, "score", &ScoreFilter::score); }},
        {"TopPercentFilter",
         [](const Json& j) -> FilterPtr {
             auto f = std::make_shared<TopPercentFilter>();
             Get(j, "rating", f->rating);
             return f;
         }},
        {"MaxTopPercentFilter",
         [](const Json&) -> FilterPtr { return std::make_shared<MaxTopPercentFilter>(); }},
        {"GameModeFilter",
         [](const Json& j) -> FilterPtr {
             auto f = std::make_shared<GameModeFilter>();
             Get(j, "gameMode", f->gameMode);
             Get(j, "playedInMode", f->playedInMode);
             return f;
         }},
        {"DifficultyModeFilter",
         [](const Json& j) -> FilterPtr {
             auto f = std::make_shared<DifficultyModeFilter>();
             Get(j, "difficultMode", f->difficultMode);
             return f;
         }},
        {"SongFilter", [](const Json& j) -> FilterPtr { return ReadSong(j); }},
        {"WeekFilter", [](const Json& j) -> FilterPtr { return ReadWeek(j); }},
        {"StoryModeWeekFilter",
         [](const Json& j) -> FilterPtr {
             auto f = std::make_shared<StoryModeWeekFilter>();
             // Each part is replaced only when the data has an object for it; otherwise it stays
             // as the constructor left it.
             if (auto it = j.find("weekFilter"); it != j.end() && it->is_object())
                 f->weekFilter = ReadWeek(*it);
             if (auto it = j.find("missFilter"); it != j.end() && it->is_object())
                 f->missFilter = ReadMiss(*it);
             return f;
         }},
        {"ActionEventFilter",
         [](const Json& j) -> FilterPtr {
             auto f = std::make_shared<ActionEventFilter>();
             Get(j, "eventId", f->eventId);
             return f;
         }},
        {"LimitLaneFilter",
         [](const Json& j) -> FilterPtr {
             auto f = std::make_shared<LimitLaneFilter>();
             Get(j, "limitLane", f->limitLane);
             return f;
         }},
        {"PlayAtDayOfWeekFilter",
         [](const Json& j) -> FilterPtr {
             auto f = std::make_shared<PlayAtDayOfWeekFilter>();
             Get(j, "dayOfWeek", f->dayOfWeek);
             Get(j, "fromHour", f->fromHour);
             Get(j, "toHour", f->toHour);
             return f;
         }},
    };
    return readers;
}

// Fills the members that the achievement kinds share; each kind's reader calls it first and then
// adds its own fields.
void ReadBase(const Json& j, BaseAchievement& a) {
    Get(j, "id", a.id);
    Get(j, "icon", a.icon);
    Get(j, "usedSongOrWeekSprite", a.usedSongOrWeekSprite);
    Get(j, "title", a.title);
    Get(j, "content", a.content);
    // Only strings are taken, in their order, so ["a", 5, "b"] adds "a" and "b".
    if (auto it = j.find("contents"); it != j.end() && it->is_array())
        for (const Json& c : *it)
            if (c.is_string()) a.contents.push_back(c.get<std::string>());
    if (auto it = j.find("rewards"); it != j.end()) a.rewards = AchievementAssetReader::ReadRewards(*it);
    if (auto it = j.find("filters"); it != j.end()) a.filters = AchievementAssetReader::ReadFilters(*it);
}
} // namespace

// Answers null, after logging, for a condition that cannot be read; ReadFilters relies on that to
// skip it.
FilterPtr AchievementAssetReader::ReadFilter(const Json& json) {
    if (!json.is_object()) {
        ENGINE_LOG_ERROR("achievement asset: a condition is not an object");
        return nullptr;
    }
    // A missing or non-string type leaves this empty, which matches no table entry and is reported
    // as unknown.
    std::string type;
    Get(json, "type", type);
    auto it = Readers().find(type);
    if (it == Readers().end()) {
        ENGINE_LOG_ERROR("achievement asset: unknown condition type '{}'", type);
        return nullptr;
    }
    // The result is used without a null check, so a reader in the table must always return an
    // object.
    FilterPtr filter = it->second(json);
    // The type serves as the name unless the data gives one, so this must come before the "name"
    // member is read.
    filter->name = type;
    Get(json, "name", filter->name);
    Get(json, "achievementId", filter->achievementId);
    return filter;
}

// Keeps the order of the readable entries: of three conditions with an unknown type in the middle,
// the first and third remain. A value that is not an array gives an empty list.
std::vector<FilterPtr> AchievementAssetReader::ReadFilters(const Json& json) {
    std::vector<FilterPtr> list;
    if (!json.is_array()) return list;
    for (const Json& entry : json)
        if (FilterPtr f = ReadFilter(entry)) list.push_back(std::move(f));
    return list;
}

std::vector<RewardData> AchievementAssetReader::ReadRewards(const Json& json) {
    return RewardData::ListFromJson(json);
}

// Does not look at "kind", so it can be called directly on a goal's object. Unlike ReadAchievement
// it returns null for a non-object without logging.
std::shared_ptr<ChallengeAchievement> AchievementAssetReader::ReadChallengeAchievement(const Json& json) {
    if (!json.is_object()) return nullptr;
    auto a = std::make_shared<ChallengeAchievement>();
    ReadBase(json, *a);
    if (auto it = json.find("songFilter"); it != json.end() && it->is_object()) a->songFilter = ReadSong(*it);
    Get(json, "difficultMode", a->difficultMode);
    // Modes keep their order and duplicates, and entries that are not integers are skipped: [1, 1,
    // "x", 3] gives 1, 1, 3.
    if (auto it = json.find("gameModes"); it != json.end() && it->is_array())
        for (const Json& m : *it)
            if (m.is_number_integer()) a->gameModes.push_back(static_cast<GameMode>(m.get<std::int32_t>()));
    return a;
}

AchievementPtr AchievementAssetReader::ReadAchievement(const Json& json) {
    if (!json.is_object()) {
        ENGINE_LOG_ERROR("achievement asset: an achievement is not an object");
        return nullptr;
    }
    // Data without a "kind", or with one that is not a string, is read as a GeneralAchievement.
    std::string kind = "GeneralAchievement";
    Get(json, "kind", kind);
    if (kind == "GeneralAchievement") {
        auto a = std::make_shared<GeneralAchievement>();
        ReadBase(json, *a);
        Get(json, "show", a->show);
        return a;
    }
    // "show" is not read for this kind, so having it in the data changes nothing.
    if (kind == "HiddenAchievement") {
        auto a = std::make_shared<HiddenAchievement>();
        ReadBase(json, *a);
        return a;
    }
    if (kind == "LostGameAchievement") {
        auto a = std::make_shared<LostGameAchievement>();
        ReadBase(json, *a);
        Get(json, "show", a->show);
        return a;
    }
    if (kind == "ChallengeAchievement") return ReadChallengeAchievement(json);
    // An unknown kind gives null instead of falling back to the general one, so callers must check
    // the result.
    ENGINE_LOG_ERROR("achievement asset: unknown kind '{}'", kind);
    return nullptr;
}

} // namespace game
