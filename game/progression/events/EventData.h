#pragma once
// A week event: a campaign of weeks played in event mode, with reward rows between them. Clearing
// a week makes its rewards claimable; claiming writes the week's received flag and the unlock of
// each skin under the prefix of its kind (the same unlock keys the reward system writes).

#include "game/core/modes/GameDifficulty.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The kind of skin an event reward unlocks.
enum class EventRewardType : std::int32_t {
    MyCharacter = 0,
    Partner = 1,
    OpponentCharacter = 2,
    ArrowTheme = 3
};

/// One reward of an event week.
struct EventReward {
    std::int32_t weekIndex = 0;
    EventRewardType rewardType = EventRewardType::MyCharacter;
    std::string rewardId;
    std::string rewardName;
    /// Packaged-resource path of the picture.
    std::string rewardIcon;
    std::int32_t number = 1;

    /// The week's rewards were received (eventId + "_reward_" + weekIndex above 0).
    bool IsReceived(const std::string& eventId) const;
    /// The select prefix of the reward's kind: "" (hero and unknown kinds), "PARTNER-", "OP-", "NOTE-".
    static const char* UnlockPrefix(EventRewardType type);
    /// The untranslated label of the kind: "HERO", "PARTNER", "OPPONENT" or "ARROW".
    static const char* KindLabel(EventRewardType type);
};

/// The settings of one event week.
struct EventWeekSetting {
    std::int32_t index = 0;
    std::string weekName;
    GameDifficulty hardMode = GameDifficulty::normal;
};

/// An event definition.
struct EventData {
    std::string eventId;
    std::string eventName;
    std::vector<EventReward> listEventReward;
    std::vector<EventWeekSetting> listWeekSetting;

    /// Reads an event forgivingly: missing or mistyped members keep their defaults.
    static EventData FromJson(const nlohmann::json& json);
    /// The event of an event catalogue's text (its "eventData"); an empty event when the text is
    /// not a catalogue.
    static EventData FromCatalogueText(std::string_view text);
    /// The event of the packaged event catalogue, read once per run; empty when there is none.
    static const EventData& Packaged();
    /// The packaged event catalogue's resource path (the level controller loads the same one).
    static constexpr std::string_view PACKAGED_CATALOGUE = "EventSongData";

    /// The rewards of the week, in list order.
    std::vector<EventReward> GetWeekRewards(int week) const;
    /// The first setting of the week; a setting of normal difficulty and no name (logged) when the
    /// data has none.
    EventWeekSetting GetWeekSetting(int week) const;
    /// Grants every reward of the week.
    void GrantWeekRewards(int week) const;
    /// Grants one reward: the week's received flag, then the skin's unlock.
    void GrantEventReward(const EventReward& reward) const;
};

/// What the next button does for current week c of an event whose last week is max.
struct EventNextStep {
    /// The week whose unclaimed rewards are claimed first (no play this press); -1 for none.
    int claimWeek = -1;
    /// The week to play (after a restart at 0 when c > max); -1 while claiming.
    int playWeek = -1;
    /// The event starts over: the current and unlocked weeks go back to 0.
    bool restart = false;
};
/// Decides the next button's step.
EventNextStep DecideEventNextStep(const EventData& event, int currentWeek, int maxWeek);
/// The scroll position of the week list for current week c: c / max, 0 for max 0.
float EventScrollPosition(int currentWeek, int maxWeek);

} // namespace game
