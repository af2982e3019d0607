/*
 * Checks the coin counter's daily limit on rewarded ads: when the day's count resets, when the
 * button for more coins hides, and what an ad that doesn't come leaves behind. Each test gets its
 * own preference database and a clock that moves when the test changes it. Coins and ad counts go
 * through the stores, while the popup and the placeholder ads carry a press through to its reward.
 */
#include "game/presentation/flow/PlayerInfo.h"

#include "engine/services/PlaceholderAdsSdk.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/config/GameConfig.h"
#include "game/core/services/GameClock.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/CommonPopup.h"
#include "support/EngineFixture.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace std::chrono_literals;
using game::GameClock;
using game::PlayerDataStore;
using game::PlayerInfo;

namespace {
class PlayerInfoTest : public testsupport::EngineTest {
protected:
    // The process id and the test's name keep runs side by side from sharing a database.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("ostrebay-coins-" + std::to_string(::getpid()) + "-" +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    GameClock::TimePoint now = std::chrono::system_clock::now();
    void SetUp() override {
        EngineTest::SetUp();
        // Leftovers of an earlier run go before the store opens, so each test begins with no saved
        // coins, counts or reset day.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(engine::store::PreferenceStore::OpenDefault(folder / "prefs.db"));
        game::GameConfig::ResetToDefaults();
        engine::services::PlaceholderAdsSdk::Instance().Reset();
        // The lambda reads the member at each call, so a test moves time by changing now, without
        // setting the clock again.
        GameClock::SetClock([this] { return now; });
    }
    void TearDown() override {
        // The clock lambda holds this fixture's pointer, so it must be gone before the fixture is.
        GameClock::SetClock({});
        engine::services::PlaceholderAdsSdk::Instance().Reset();
        EngineTest::TearDown();
        // Closed after the engine's teardown, so the store is still open while that runs, and
        // before the folder that holds its file is deleted.
        engine::store::PreferenceStore::CloseDefault();
        std::filesystem::remove_all(folder);
    }
    // The label and button are filled in after the component is added, so callers run a frame
    // before they rely on what the counter shows.
    PlayerInfo* Counter() {
        auto* go = engine::GameObject::Create("PlayerInfo");
        auto* info = go->AddComponent<PlayerInfo>();
        info->coinText =
            engine::GameObject::Create("Coins", go->transform())->AddComponent<engine::ui::Text>();
        info->getMoreCoinButton = engine::GameObject::Create("More", go->transform());
        return info;
    }
};
} // namespace

TEST_F(PlayerInfoTest, DailyResetFollowsTheClockAndAClockSetBack) {
    PlayerDataStore::SetAdsCoinCountToday(4);
    EXPECT_TRUE(PlayerInfo::DailyReset()); // never reset before
    EXPECT_EQ(PlayerDataStore::GetAdsCoinCountToday(), 0);
    PlayerDataStore::SetAdsCoinCountToday(4);
    EXPECT_FALSE(PlayerInfo::DailyReset()); // same day
    // 25 hours reach a later date whatever the time of day the test starts at.
    now += 25h;
    EXPECT_TRUE(PlayerInfo::DailyReset());
    EXPECT_EQ(PlayerDataStore::GetAdsCoinCountToday(), 0);
    PlayerDataStore::SetAdsCoinCountToday(4);
    // Now 47 hours before the start, while the last reset was stored 25 hours after it. A check
    // for a later day alone would miss this.
    now -= 72h; // the clock was set back: the stored day lies ahead
    EXPECT_TRUE(PlayerInfo::DailyReset());
    EXPECT_EQ(PlayerDataStore::GetAdsCoinCountToday(), 0);
}

TEST_F(PlayerInfoTest, TheLastAdOfTheDayHidesTheButtonUntilTheNextDay) {
    game::GameConfig::MAX_TIMES_GET_MORE_COIN_BY_ADS_PER_DAY = 2;
    game::AdsManager::Instance().Init(true);
    Frames(3); // the SDK starts and the ads load
    game::CommonPopup* popup = game::CommonPopup::AddToScene();
    PlayerInfo* info = Counter();
    PlayerInfo* other = Counter();
    const int before = PlayerDataStore::GetPlayerCoin();
    Frames(1);
    // Both counters registered themselves during the frame above, so the list already holds two.
    game::PlayerInfoController::Instance()->Register(info); // twice: one entry
    EXPECT_EQ(game::PlayerInfoController::Instance()->counters.size(), 2u);
    EXPECT_TRUE(info->getMoreCoinButton->activeSelf());
    // Each round opens the popup, takes the ad with button 1 and earns 10 coins; the second one
    // reaches the limit of 2.
    for (int ad = 0; ad < 2; ++ad) {
        info->OnAddMoreCoin();
        ASSERT_TRUE(popup->IsShown());
        popup->OnClickButton1();
        Frames(200); // the ad counts down and closes itself headless
        EXPECT_FALSE(popup->IsShown());
    }
    EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), before + 20);
    EXPECT_EQ(other->coinText->text(), std::to_string(before + 20)); // every counter refreshed
    EXPECT_FALSE(info->getMoreCoinButton->activeSelf());
    EXPECT_FALSE(other->getMoreCoinButton->activeSelf());

    now += 24h;
    // No DailyReset call is made here, so the new counter has to bring in the new day itself to
    // show its button.
    PlayerInfo* tomorrow = Counter();
    Frames(1);
    EXPECT_TRUE(tomorrow->getMoreCoinButton->activeSelf());
}

TEST_F(PlayerInfoTest, NoAdLeavesThePopupOpenAndTheCoinsAsTheyWere) {
    // Set after SetUp has reset the SDK; TearDown resets it again, so the outcome doesn't reach
    // the next test.
    engine::services::PlaceholderAdsSdk::Instance().outcome = engine::services::AdOutcome::NONE;
    game::CommonPopup* popup = game::CommonPopup::AddToScene();
    PlayerInfo* info = Counter();
    const int before = PlayerDataStore::GetPlayerCoin();
    Frames(1);
    info->OnAddMoreCoin();
    popup->OnClickButton1();
    Frames(2);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), before);
}
