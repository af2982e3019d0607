#pragma once
// The login bonus: it counts the calendar days on which the player opened the game and lets the
// player claim each day's rewards once that day number is reached. Several bonuses can be
// defined, each open for a window; the first open one is current. The last counted date is shared
// by all bonuses, each bonus keeps its own day count.

#include "game/core/records/RewardData.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One day of a login bonus.
struct LoginBonusDayMaster {
    int day = 1;
    std::string dayText;
    std::vector<RewardData> rewards;
    std::string iconReward;
};

/// One login bonus.
struct LoginBonusMaster {
    std::string id;
    std::vector<LoginBonusDayMaster> days;
    std::string startTime, endTime;

    /// The window holds at `now` (an unreadable date closes it, logged).
    bool IsAvailable(std::chrono::system_clock::time_point now) const;
    /// Some day is reached and not claimed.
    bool HasRewardToClaim() const;
    /// The day is reached and not claimed.
    bool IsDayClaimable(const LoginBonusDayMaster& day) const;
};

/// The login bonuses.
struct LoginBonusCollection {
    static constexpr std::string_view RESOURCE_PATH = "loginbonus/LoginBonusCollection";
    std::vector<LoginBonusMaster> listLoginBonusMasters;

    /// The bonuses open now, in order.
    std::vector<LoginBonusMaster> GetAvailableLoginBonuses() const;
    static std::optional<LoginBonusCollection> FromJsonText(std::string_view text);
    /// The packaged collection; null (logged) when missing or unreadable.
    static std::shared_ptr<LoginBonusCollection> LoadPackaged();
};

/// The day rule: one more day for the bonus when the last counted date lies at least one calendar
/// day before today (an empty or unreadable date counts as never), and today becomes the last
/// counted date; a today on or before that date changes nothing. Returns the bonus's day count.
int CalculateLoginBonusDays(std::string_view bonusId);

} // namespace game
