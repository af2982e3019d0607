/*
 * Checks an event read from JSON: claiming a week's rewards, choosing the next step, and the
 * defaults for settings that are not there. Granting a week stores a flag, and both IsReceived and
 * DecideEventNextStep answer from it, so the order of grant and question matters.
 */
#include "ProgressionFixture.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/progression/events/EventData.h"

#include <nlohmann/json.hpp>

using namespace game;

namespace {
class EventsTest : public testsupport::ProgressionTest {
protected:
    // Built afresh for each test. Week 1 holds the four known reward kinds, week 2 an unknown one,
    // and "junk" is a setting that is not an object and must not break the reading.
    EventData event = EventData::FromJson(nlohmann::json::parse(R"({
        "eventId": "spring", "eventName": "Spring",
        "listEventReward": [
            {"weekIndex": 1, "rewardType": 0, "rewardId": "hero-1"},
            {"weekIndex": 1, "rewardType": 1, "rewardId": "partner-1"},
            {"weekIndex": 1, "rewardType": 2, "rewardId": "op-1"},
            {"weekIndex": 1, "rewardType": 3, "rewardId": "note-1"},
            {"weekIndex": 2, "rewardType": 7, "rewardId": "odd"}],
        "listWeekSetting": [{"index": 0, "weekName": "Dawn", "hardMode": 2}, "junk"]})"));
};
} // namespace

TEST_F(EventsTest, ClaimingAWeekWritesItsFlagAndEachSkinUnderItsPrefix) {
    ASSERT_EQ(event.GetWeekRewards(1).size(), 4u);
    EXPECT_FALSE(event.GetWeekRewards(1).front().IsReceived("spring"));
    event.GrantWeekRewards(1);
    EXPECT_TRUE(event.GetWeekRewards(1).front().IsReceived("spring"));
    // One flag covers the whole week; its key is the event id, "_reward_" and the week number.
    EXPECT_EQ(engine::store::PreferenceStore::Default().GetInt("spring_reward_1"), 1);
    EXPECT_TRUE(PlayerDataStore::IsCharacterUnlocked("", "hero-1"));
    EXPECT_TRUE(PlayerDataStore::IsCharacterUnlocked("PARTNER-", "partner-1"));
    EXPECT_TRUE(PlayerDataStore::IsCharacterUnlocked("OP-", "op-1"));
    EXPECT_TRUE(PlayerDataStore::IsCharacterUnlocked("NOTE-", "note-1"));
    event.GrantWeekRewards(2);
    EXPECT_TRUE(PlayerDataStore::IsCharacterUnlocked("", "odd")) << "an unknown kind unlocks a hero";
    EXPECT_STREQ(EventReward::KindLabel(static_cast<EventRewardType>(7)), "HERO");
    EXPECT_STREQ(EventReward::KindLabel(EventRewardType::OpponentCharacter), "OPPONENT");
}

TEST_F(EventsTest, TheNextButtonClaimsFirstThenPlaysAndStartsOverAfterTheLastWeek) {
    // Before week 2 may be played, week 1's rewards must be claimed, so the first answer has no
    // week to play. After the grant the same question gives week 2.
    EventNextStep step = DecideEventNextStep(event, 2, 3);
    EXPECT_EQ(step.claimWeek, 1) << "week 1's rewards wait";
    EXPECT_EQ(step.playWeek, -1);
    event.GrantWeekRewards(1);
    step = DecideEventNextStep(event, 2, 3);
    EXPECT_EQ(step.claimWeek, -1);
    EXPECT_EQ(step.playWeek, 2);
    // Week 4 lies past the last of 3, which asks for a restart.
    step = DecideEventNextStep(event, 4, 3);
    EXPECT_TRUE(step.restart);
    EXPECT_EQ(step.playWeek, 0) << "the week is read again after the reset";

    EXPECT_EQ(event.GetWeekSetting(0).hardMode, GameDifficulty::hard);
    // A week without a setting gets normal difficulty and an empty name.
    const EventWeekSetting missing = event.GetWeekSetting(5);
    EXPECT_EQ(missing.hardMode, GameDifficulty::normal);
    EXPECT_EQ(missing.weekName, "");
    // With no weeks the position is 0 and not a division by zero; week 1 of 4 gives 0.25.
    EXPECT_FLOAT_EQ(EventScrollPosition(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(EventScrollPosition(1, 4), 0.25f);
}
