/*
 * Reads the login bonus definitions from JSON, decides which are open and which days can be
 * claimed, and advances the stored day count. The definitions are plain data; progress lives in
 * PlayerDataStore under the bonus id. CalculateLoginBonusDays moves the count that IsDayClaimable
 * later compares with each day's number. Dates are compared as local calendar days, so the hour of
 * a login does not matter.
 */
#include "game/progression/rewards/LoginBonus.h"

#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/res/TextAsset.h"
#include "game/core/services/GameClock.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/stores/StoredDate.h"

#include <ctime>
#include <nlohmann/json.hpp>

namespace game {
namespace {
// A missing member and one of another type both give an empty string, which for startTime and
// endTime means no limit.
std::string StringMember(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Returns false only for a text that cannot be read. An empty text returns true and leaves the
// bound unset, which the caller takes as open on that side.
bool Bound(const std::string& id, const std::string& text, std::optional<StoredDate::TimePoint>& out) {
    if (text.empty()) return true;
    out = StoredDate::FromText(text);
    if (!out) ENGINE_LOG_WARN("login bonus {}: '{}' is not a date; the bonus is closed", id, text);
    return out.has_value();
}

// Days since the epoch of the local calendar date of `t`.
long long LocalDay(StoredDate::TimePoint t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Noon keeps the value well inside the day before the division cuts off the hours.
    local.tm_hour = 12;
    local.tm_min = local.tm_sec = 0;
    local.tm_isdst = -1;
    // Reads the local fields as if they were UTC, where each day has 86400 seconds. A local day of
    // 23 or 25 hours at a clock change therefore still counts as one.
    return static_cast<long long>(timegm(&local) / 86400);
}

// Local midnight of the day of `t`.
StoredDate::TimePoint LocalMidnight(StoredDate::TimePoint t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    // Lets mktime work out whether daylight saving holds at midnight; on the day of a change it
    // can differ from the state at the time passed in.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}
} // namespace

bool LoginBonusMaster::IsAvailable(std::chrono::system_clock::time_point now) const {
    std::optional<StoredDate::TimePoint> start, end;
    if (!Bound(id, startTime, start) || !Bound(id, endTime, end)) return false;
    // The start belongs to the window and the end does not: a bonus ending exactly now is closed,
    // and one starting exactly now is open.
    return (!start || *start <= now) && (!end || *end > now);
}

bool LoginBonusMaster::IsDayClaimable(const LoginBonusDayMaster& day) const {
    // Reached days stay claimable until claimed: with a count of 5, an unclaimed day 3 still
    // qualifies. The bonus's window is not looked at here.
    return PlayerDataStore::GetLoginDay(id) >= day.day &&
           !PlayerDataStore::IsLoginBonusRewardClaimed(id, day.day);
}

bool LoginBonusMaster::HasRewardToClaim() const {
    for (const LoginBonusDayMaster& day : days)
        if (IsDayClaimable(day)) return true;
    return false;
}

std::vector<LoginBonusMaster> LoginBonusCollection::GetAvailableLoginBonuses() const {
    std::vector<LoginBonusMaster> open;
    // Read once, so that all bonuses are judged at the same moment.
    const auto now = GameClock::GetNow();
    for (const LoginBonusMaster& bonus : listLoginBonusMasters)
        if (bonus.IsAvailable(now)) open.push_back(bonus);
    return open;
}

std::optional<LoginBonusCollection> LoginBonusCollection::FromJsonText(std::string_view text) {
    // With exceptions switched off, broken JSON comes back as a discarded value, tested on the
    // next line.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    LoginBonusCollection collection;
    auto list = root.find("listLoginBonusMasters");
    // A readable object without the list is a valid, empty collection; only an unreadable text or
    // a root that is no object gives nullopt.
    if (list == root.end() || !list->is_array()) return collection;
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_object()) continue;
        LoginBonusMaster bonus;
        bonus.id = StringMember(entry, "id");
        bonus.startTime = StringMember(entry, "startTime");
        bonus.endTime = StringMember(entry, "endTime");
        if (auto days = entry.find("days"); days != entry.end() && days->is_array())
            for (const nlohmann::json& d : *days) {
                if (!d.is_object()) continue;
                LoginBonusDayMaster day;
                // Without an integer here the day keeps its default number, 1.
                if (auto n = d.find("day"); n != d.end() && n->is_number_integer()) day.day = n->get<int>();
                day.dayText = StringMember(d, "dayText");
                day.iconReward = StringMember(d, "iconReward");
                if (auto r = d.find("rewards"); r != d.end()) day.rewards = RewardData::ListFromJson(*r);
                bonus.days.push_back(std::move(day));
            }
        // The id is the key for the stored count and claims, so an entry without one could not
        // keep progress of its own.
        if (bonus.id.empty()) {
            ENGINE_LOG_WARN("login bonus collection: an entry without an id is skipped");
            continue;
        }
        collection.listLoginBonusMasters.push_back(std::move(bonus));
    }
    return collection;
}

std::shared_ptr<LoginBonusCollection> LoginBonusCollection::LoadPackaged() {
    auto text = engine::res::Resources::Load<engine::res::TextAsset>(RESOURCE_PATH);
    if (!text) return nullptr;
    auto collection = FromJsonText(text->text());
    if (!collection) {
        ENGINE_LOG_ERROR("the login bonus collection {} cannot be read", RESOURCE_PATH);
        return nullptr;
    }
    return std::make_shared<LoginBonusCollection>(std::move(*collection));
}

int CalculateLoginBonusDays(std::string_view bonusId) {
    const StoredDate::TimePoint last = PlayerDataStore::GetLastLoginTime();
    const StoredDate::TimePoint now = GameClock::GetNow();
    // Only a day past the latest one counted counts, and a clock set back leaves that day stored:
    // otherwise every change of the clock between two dates would count one more day.
    if (LocalDay(now) > LocalDay(last)) {
        PlayerDataStore::SetLoginDay(bonusId, PlayerDataStore::GetLoginDay(bonusId) + 1);
        PlayerDataStore::SetLastLoginTime(LocalMidnight(now));
    }
    return PlayerDataStore::GetLoginDay(bonusId);
}

} // namespace game
