/*
 * Checks the panel that shows earned coins and items and offers more coins for watching an ad.
 * SetInfo gives the amount the boost works from, OnBoostCoin opens the shared popup, and its first
 * button runs the placeholder ad until isBoosted turns true. The ads, the coin balance and the
 * boost rate are shared by the whole process.
 */
#include "game/progression/rewards/CoinRewardInfo.h"

#include "engine/core/GameObject.h"
#include "engine/services/PlaceholderAdsSdk.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/progression/ProgressionFixture.h"

#include <gtest/gtest.h>

namespace {
class CoinRewardInfoTest : public testsupport::ProgressionTest {
protected:
    game::CoinRewardInfo* panel = nullptr;
    void SetUp() override {
        ProgressionTest::SetUp();
        auto* object = engine::GameObject::Create("Coins");
        panel = object->AddComponent<game::CoinRewardInfo>();
        panel->coinText =
            engine::GameObject::Create("Text", object->transform())->AddComponent<engine::ui::Text>();
        panel->boostCoinButton = engine::GameObject::Create("Boost", object->transform());
        // Two slots, so that a single item can fill one and leave the other to be hidden.
        for (int i = 0; i < 2; ++i)
            panel->listItemReward.emplace_back(engine::GameObject::Create("Slot", object->transform()));
        panel->buttonGacha = engine::GameObject::Create("Gacha", object->transform());
        // The boost asks through the popup reached by CommonPopup::ins, so one has to exist in the
        // scene.
        game::CommonPopup::AddToScene();
    }
};
} // namespace

TEST_F(CoinRewardInfoTest, TheLabelCarriesTheMultiplierAndEmptyItemsHideTheirSlots) {
    panel->SetInfo(40, 2);
    EXPECT_EQ(panel->coinText->text(), "+40(x2)");
    EXPECT_TRUE(panel->boostCoinButton->activeSelf());
    // A multiplier of 1 leaves the label without its "(x...)" part, and 0 coins still give "+0".
    panel->SetInfo(0, 1);
    EXPECT_EQ(panel->coinText->text(), "+0");
    panel->SetItemRewardInfo({{"star_ticket", "", 3}});
    EXPECT_TRUE(panel->listItemReward[0]->activeSelf());
    EXPECT_FALSE(panel->listItemReward[1]->activeSelf());
    EXPECT_TRUE(panel->buttonGacha->activeSelf());
    // An empty list also has to undo what the previous call showed: the first slot and the gacha
    // button both go.
    panel->SetItemRewardInfo({});
    EXPECT_FALSE(panel->listItemReward[0]->activeSelf());
    EXPECT_FALSE(panel->buttonGacha->activeSelf());
}

TEST_F(CoinRewardInfoTest, TheAdBoostIsGrantedOnceWhateverIsPressed) {
    auto& ads = engine::services::PlaceholderAdsSdk::Instance();
    ads.outcome = engine::services::AdOutcome::REWARDED;
    // The ads as a launch starts them: the rewarded ad is loaded before it is offered.
    game::AdsManager::Instance().Init(true);
    Frames(3);
    const int coins = game::PlayerDataStore::GetPlayerCoin();
    panel->SetInfo(10, 1);
    // The function gives the addition and not the total: 10 coins at a rate of 3 make 30, so 20
    // are extra.
    EXPECT_EQ(game::CoinRewardInfo::ExtraCoins(10), 20) << "the offer at the rate of 3";
    panel->OnBoostCoin();
    game::CommonPopup* popup = game::CommonPopup::ins.Get();
    ASSERT_TRUE(popup && popup->IsShown());
    EXPECT_NE(popup->messageText->text().find("20"), std::string::npos) << popup->messageText->text();
    popup->OnClickButton1();
    popup->OnClickButton1(); // "Yes" again while the ad runs
    // Waits for the ad with a limit, so an ad that does not finish fails the next check instead of
    // hanging the test.
    for (int i = 0; i < 600 && !panel->isBoosted; ++i) Frames(1);
    ASSERT_TRUE(panel->isBoosted);
    // Further frames leave room for a second grant from the double press to show up before the
    // balance is read.
    Frames(30);
    EXPECT_EQ(game::PlayerDataStore::GetPlayerCoin(), coins + 20);
    EXPECT_EQ(panel->coinText->text(), "+30");
    EXPECT_FALSE(panel->boostCoinButton->activeSelf());
    panel->OnBoostCoin();
    EXPECT_EQ(game::PlayerDataStore::GetPlayerCoin(), coins + 20) << "boosted once";
}

// A remote rate below 1 would make the watched ad take coins: the boost then adds nothing.
TEST_F(CoinRewardInfoTest, ABoostRateBelowOneNeverTakesCoins) {
    auto& ads = engine::services::PlaceholderAdsSdk::Instance();
    ads.outcome = engine::services::AdOutcome::REWARDED;
    game::AdsManager::Instance().Init(true);
    Frames(3);
    // At this rate 10 coins would become 5, an addition of -5, so the expected addition is held at
    // 0.
    game::GameConfig::COIN_BOOST_RATIO_BY_ADS = 0.5f;
    const int coins = game::PlayerDataStore::GetPlayerCoin();
    panel->SetInfo(10, 1);
    panel->OnBoostCoin();
    game::CommonPopup* popup = game::CommonPopup::ins.Get();
    ASSERT_TRUE(popup && popup->IsShown());
    popup->OnClickButton1();
    for (int i = 0; i < 600 && !panel->isBoosted; ++i) Frames(1);
    Frames(30);
    // Restored before the ASSERT, which leaves the test on failure and would carry the low rate
    // into later tests.
    game::GameConfig::COIN_BOOST_RATIO_BY_ADS = 3.0f;
    ASSERT_TRUE(panel->isBoosted);
    EXPECT_EQ(game::PlayerDataStore::GetPlayerCoin(), coins);
    EXPECT_EQ(panel->coinText->text(), "+10");
}
