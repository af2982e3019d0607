/*
 * Reads an event from catalogue JSON, answers questions about its weeks, and records claimed
 * rewards in the preference store. Parsing never rejects an event over a bad member; it falls back
 * to defaults, and an empty eventId is how callers notice that nothing usable was loaded. The
 * event itself is not changed by a claim: progress lives in one stored flag per week, which
 * GrantEventReward writes and DecideEventNextStep reads back through IsReceived.
 */
#include "game/progression/events/EventData.h"

#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/stores/PlayerDataStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace game {
namespace {
using Json = nlohmann::json;

// Event "ev1" and week 2 give "ev1_reward_2". Changing this format would make rewards already
// received look unclaimed.
std::string ReceivedKey(const std::string& eventId, int week) {
    return eventId + "_reward_" + std::to_string(week);
}

std::string Text(const Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only JSON integers count: 2 is read, while 2.0 and "2" give the fallback.
std::int32_t Int(const Json& j, const char* key, std::int32_t fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<std::int32_t>() : fallback;
}
} // namespace

// The flag belongs to the week, not to the single reward, so asking any one reward of a week
// answers for all of them.
bool EventReward::IsReceived(const std::string& eventId) const {
    return engine::store::PreferenceStore::Default().GetInt(ReceivedKey(eventId, weekIndex), 0) > 0;
}

const char* EventReward::UnlockPrefix(EventRewardType type) {
    switch (type) {
    case EventRewardType::Partner:
        return "PARTNER-";
    case EventRewardType::OpponentCharacter:
        return "OP-";
    case EventRewardType::ArrowTheme:
        return "NOTE-";
    default:
        return "";
    }
}

const char* EventReward::KindLabel(EventRewardType type) {
    switch (type) {
    case EventRewardType::Partner:
        return "PARTNER";
    case EventRewardType::OpponentCharacter:
        return "OPPONENT";
    case EventRewardType::ArrowTheme:
        return "ARROW";
    default:
        return "HERO";
    }
}

EventData EventData::FromJson(const Json& json) {
    EventData event;
    if (!json.is_object()) return event;
    event.eventId = Text(json, "eventId");
    event.eventName = Text(json, "eventName");
    if (auto it = json.find("listEventReward"); it != json.end() && it->is_array())
        for (const Json& r : *it) {
            // Entries that are not objects are skipped; filled with defaults they would turn up as
            // rewards of week 0.
            if (!r.is_object()) continue;
            EventReward reward;
            reward.weekIndex = Int(r, "weekIndex", 0);
            // The cast does no range check. An unknown number such as 9 is kept and takes the
            // default branches of UnlockPrefix and KindLabel, the same as a hero.
            reward.rewardType = static_cast<EventRewardType>(Int(r, "rewardType", 0));
            reward.rewardId = Text(r, "rewardId");
            reward.rewardName = Text(r, "rewardName");
            reward.rewardIcon = Text(r, "rewardIcon");
            reward.number = Int(r, "number", 1);
            event.listEventReward.push_back(std::move(reward));
        }
    if (auto it = json.find("listWeekSetting"); it != json.end() && it->is_array())
        for (const Json& w : *it) {
            if (!w.is_object()) continue;
            EventWeekSetting setting;
            setting.index = Int(w, "index", 0);
            setting.weekName = Text(w, "weekName");
            setting.hardMode = static_cast<GameDifficulty>(Int(w, "hardMode", 1));
            event.listWeekSetting.push_back(std::move(setting));
        }
    return event;
}

EventData EventData::FromCatalogueText(std::string_view text) {
    // With exceptions switched off, bad text yields a discarded value, which is not an object and
    // so ends in the empty event below.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return {};
    auto it = json.find("eventData");
    return it == json.end() ? EventData() : FromJson(*it);
}

const EventData& EventData::Packaged() {
    // Built on the first call and kept, including an empty result: a failed load is not tried
    // again during the run.
    static const EventData packaged = [] {
        auto asset = engine::res::Resources::Load<engine::res::TextAsset>(PACKAGED_CATALOGUE);
        return asset ? FromCatalogueText(asset->text()) : EventData();
    }();
    return packaged;
}

// Returns copies in list order. A week without rewards gives an empty list, which callers take as
// nothing to show or claim.
std::vector<EventReward> EventData::GetWeekRewards(int week) const {
    std::vector<EventReward> list;
    for (const EventReward& r : listEventReward)
        if (r.weekIndex == week) list.push_back(r);
    return list;
}

EventWeekSetting EventData::GetWeekSetting(int week) const {
    auto it = std::find_if(listWeekSetting.begin(), listWeekSetting.end(),
                           [&](const EventWeekSetting& s) { return s.index == week; });
    if (it != listWeekSetting.end()) return *it;
    ENGINE_LOG_WARN("event {}: no setting for week {}; normal difficulty", eventId, week);
    // The fallback carries the requested index, since a week row compares it with the current week
    // to choose between lit and finished.
    EventWeekSetting fallback;
    fallback.index = week;
    return fallback;
}

void EventData::GrantWeekRewards(int week) const {
    for (const EventReward& r : GetWeekRewards(week)) GrantEventReward(r);
}

void EventData::GrantEventReward(const EventReward& reward) const {
    // Several rewards of one week write the same flag again with the same value, while each makes
    // its own unlock call.
    engine::store::PreferenceStore::Default().SetInt(ReceivedKey(eventId, reward.weekIndex), 1);
    PlayerDataStore::UnlockCharacter(EventReward::UnlockPrefix(reward.rewardType), reward.rewardId, 1);
}

// With current week 3 and unreceived rewards in week 2, the step is claimWeek 2 and nothing to
// play. Once they are received, or if week 2 has none, it is playWeek 3. With a last week of 4 and
// current week 5, week 4 is checked for rewards first and only then does the event restart at 0.
EventNextStep DecideEventNextStep(const EventData& event, int currentWeek, int maxWeek) {
    EventNextStep step;
    // In week 0 this asks for week -1, which finds nothing unless the data holds a negative index.
    const std::vector<EventReward> previous = event.GetWeekRewards(currentWeek - 1);
    if (!previous.empty() && !previous.front().IsReceived(event.eventId)) {
        step.claimWeek = currentWeek - 1;
        return step;
    }
    int c = currentWeek;
    if (c > maxWeek) {
        step.restart = true;
        c = 0; // read again after the reset
    }
    step.playWeek = c;
    return step;
}

float EventScrollPosition(int currentWeek, int maxWeek) {
    // An event with week 0 alone has a max of 0, and the guard keeps that from dividing by zero.
    // Otherwise week 2 of 4 gives 0.5.
    if (maxWeek <= 0) return 0.0f;
    return static_cast<float>(currentWeek) / static_cast<float>(maxWeek);
}

} // namespace game
