/*
 * Checks how login days are counted and how the popup hands out their rewards. Time comes from
 * engine::WallClock, which the tests set themselves, so days pass by moving the clock. The popup
 * reads the reached day and the claimed days from PlayerDataStore under the bonus id; the claim
 * test writes them there directly before Show, without going through the day count.
 */
#include "game/progression/rewards/LoginBonus.h"

#include "engine/core/GameObject.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/WallClock.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/progression/ProgressionFixture.h"
#include "game/progression/rewards/LoginBonusPopup.h"
#include "game/progression/rewards/RewardSystem.h"

#include <ctime>
#include <gtest/gtest.h>

using game::PlayerDataStore;

namespace {
using namespace std::chrono_literals;

class LoginBonusTest : public testsupport::ProgressionTest {
protected:
    // The offset counts from the fixed start and not from the current setting, so a smaller value
    // moves the clock back.
    void At(std::chrono::hours fromStart) { engine::WallClock::Set(start + fromStart); }
    // Noon of a fixed day, so that an hour later is still the same calendar day.
    static engine::WallClock::TimePoint Noon() {
        std::tm day{};
        // tm_year counts from 1900 and tm_mon from 0, so 2 is March. The -1 lets mktime work out
        // daylight saving for the local zone.
        day.tm_year = 2026 - 1900;
        day.tm_mon = 2;
        day.tm_mday = 10;
        day.tm_hour = 12;
        day.tm_isdst = -1;
        return std::chrono::system_clock::from_time_t(std::mktime(&day));
    }
    const engine::WallClock::TimePoint start = Noon();

    game::LoginBonusMaster Bonus(int days) {
        game::LoginBonusMaster bonus;
        bonus.id = "daily";
        // Day d pays d * 10 coins, so the balance shows which day was claimed: 20 for day 2, 30
        // for day 3.
        for (int d = 1; d <= days; ++d) {
            game::LoginBonusDayMaster day;
            day.day = d;
            day.rewards = {game::RewardData("coins", game::RewardType::GET_COIN, d * 10)};
            bonus.days.push_back(day);
        }
        return bonus;
    }
    game::LoginBonusPopup* Popup() {
        auto* object = engine::GameObject::Create("Popup");
        auto* popup = object->AddComponent<game::LoginBonusPopup>();
        popup->container = engine::GameObject::Create("Days", object->transform());
        popup->btnClaim = engine::GameObject::Create("Claim", object->transform());
        // Show needs this to build the day cells, so it has to be set before the popup is shown.
        popup->makeItem = [](engine::Transform* parent) {
            return engine::GameObject::Create("Day", parent)->AddComponent<game::LoginBonusItem>();
        };
        return popup;
    }
};
} // namespace

TEST_F(LoginBonusTest, OneMoreDayPerCalendarDayWithAStart) {
    struct Step {
        std::chrono::hours at;
        int days;
    };
    // First start ever, the same day again, three days later, then the clock set back.
    const Step steps[] = {{0h, 1}, {1h, 1}, {72h, 2}, {73h, 2}, {24h, 2}};
    // The steps share one store and build on each other. 72h gives 2 and not 4, because days
    // without a start do not count; 24h lies before the last counted start and adds nothing.
    for (const Step& step : steps) {
        At(step.at);
        EXPECT_EQ(game::CalculateLoginBonusDays("daily"), step.days) << step.at.count() << " h";
    }
    // An unreadable stored date counts as never: the next start counts.
    engine::store::PreferenceStore::Default().SetString("last-time-login", "yesterday-ish");
    EXPECT_EQ(game::CalculateLoginBonusDays("daily"), 3);
    EXPECT_NE(engine::store::PreferenceStore::Default().GetString("last-time-login").find('-'),
              std::string::npos);
}

TEST_F(LoginBonusTest, OnePressClaimsTheFirstClaimableDayAndNothingWithoutARewardSystem) {
    // Day 3 reached and day 1 claimed leaves days 2 and 3 claimable and 4 to 7 upcoming. The cells
    // are indexed from 0, so items[2] is day 3.
    PlayerDataStore::SetLoginDay("daily", 3);
    PlayerDataStore::SetLoginBonusRewardClaimed("daily", 1, 1);
    game::LoginBonusPopup* popup = Popup();
    popup->Show(Bonus(7));
    ASSERT_EQ(popup->items.size(), 7u);
    EXPECT_EQ(popup->items[0]->StateColor(), game::LoginBonusItem::CLAIMED);
    EXPECT_EQ(popup->items[2]->StateColor(), game::LoginBonusItem::CLAIMABLE);
    EXPECT_EQ(popup->items[3]->StateColor(), game::LoginBonusItem::UPCOMING);

    const int coins = PlayerDataStore::GetPlayerCoin();
    // A day may be marked as claimed only if its reward can be granted; otherwise the player would
    // lose it for good.
    popup->Claim();
    EXPECT_FALSE(PlayerDataStore::IsLoginBonusRewardClaimed("daily", 2)) << "no reward system: the day stays";
    EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins);

    engine::GameObject::Create("Rewards")->AddComponent<game::RewardSystem>();
    // Each press takes one day, the earliest open one: 20 coins now and 30 at the next press make
    // the 50 checked below. The button stays until day 3 is taken too.
    popup->Claim();
    EXPECT_TRUE(PlayerDataStore::IsLoginBonusRewardClaimed("daily", 2));
    EXPECT_FALSE(PlayerDataStore::IsLoginBonusRewardClaimed("daily", 3));
    EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins + 20);
    EXPECT_TRUE(popup->btnClaim->activeSelf());
    popup->Claim();
    EXPECT_TRUE(PlayerDataStore::IsLoginBonusRewardClaimed("daily", 3));
    EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins + 50);
    EXPECT_FALSE(popup->btnClaim->activeSelf()) << "nothing left to claim";

    // The same bonus again keeps its cells; another id rebuilds them.
    const game::LoginBonusItem* first = popup->items[0].Get();
    popup->Show(Bonus(7));
    // The same address proves that the cell was kept and not rebuilt with equal content.
    EXPECT_EQ(popup->items[0].Get(), first);
    game::LoginBonusMaster other = Bonus(2);
    other.id = "weekend";
    popup->Show(other);
    EXPECT_EQ(popup->items.size(), 2u);
}
