// Cross-promotion slots over a banner list that has arrived: the switches that keep the list from
// being asked for, the slot a banner fills, and home's full-screen promotion, which shows once a
// run, hides the ad banner while it is up and gives it back when closed or cut short.
#include "engine/core/Objects.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/RemoteConfig.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/BannerAds.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

class CrossPromotionSlotTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BannerAds::ResetForTests();
        AdsManager::Instance().ResetForTests();
        GameConfig::USE_NEW_ADS_BANNER = 1;
    }
    void TearDown() override {
        BannerAds::ResetForTests();
        GameConfig::ResetToDefaults();
        EngineTest::TearDown();
    }
    BannerAds* Slot(const std::string& id) {
        engine::GameObject* go = engine::GameObject::Create("slot-" + id);
        auto* slot = go->AddComponent<BannerAds>();
        slot->id = id;
        slot->gameKey = "com.x.Game.Android";
        engine::GameObject* shown = engine::GameObject::Create("show", go->transform());
        shown->SetActive(false);
        slot->gShow = shown;
        return slot;
    }
    static bool Shown(const BannerAds* slot) { return slot->gShow->activeSelf(); }
    /// Lets the ads load and shows the bottom banner.
    void BannerUp() {
        AdsManager::Instance().Init(true);
        Frames(3);
        AdsManager::Instance().showBannerView(false);
        ASSERT_TRUE(AdsManager::Instance().isShowBanner);
    }
};

TEST_F(CrossPromotionSlotTest, SwitchesOffKeepTheListFromBeingAskedFor) {
    // The configuration has loaded; backend calls stay off, so an asked-for list never arrives.
    engine::GameObject::Create("remote")->AddComponent<RemoteConfig>()->isLoad = true;
    struct Case {
        int unab, showPopup;
        bool asked;
    };
    for (const Case c : {Case{0, 1, false}, Case{1, 0, false}, Case{1, 1, true}}) {
        BannerAds::ResetForTests();
        GameConfig::USE_NEW_ADS_BANNER = c.unab;
        GameConfig::IS_SHOW_ADS_POPUP = c.showPopup;
        Slot("home-fullscreen");
        Frames(2);
        EXPECT_EQ(BannerAds::isRequested, c.asked) << c.unab << c.showPopup;
    }
}

TEST_F(CrossPromotionSlotTest, ASlotShowsItsBannerAndOneWithoutABannerHides) {
    BannerAds::listBanner =
        std::vector<BannerData>{{"Android", "home-banner", "https://a.example/b", "", "", "Hi", ""}};
    BannerAds::isRequested = true;
    BannerAds* filled = Slot("home-banner");
    BannerAds* empty = Slot("result-week9");
    empty->gShow->SetActive(true);
    Frames(1);
    EXPECT_TRUE(Shown(filled));
    EXPECT_EQ(filled->url, "https://a.example/b");
    EXPECT_FALSE(Shown(empty));
}

TEST_F(CrossPromotionSlotTest, TheFullScreenPromotionShowsOnceARunAndGivesTheBannerBack) {
    BannerUp();
    BannerAds::listBanner =
        std::vector<BannerData>{{"Android", "home-fullscreen", "https://a.example/f", "", "", "Full", ""}};
    BannerAds::isRequested = true;
    BannerAds* first = Slot("home-fullscreen");
    Frames(1);
    EXPECT_TRUE(Shown(first));
    EXPECT_FALSE(AdsManager::Instance().isShowBanner);

    // Cut short by its screen going: the next screen shows it again.
    engine::DestroyImmediate(first->gameObject());
    EXPECT_TRUE(AdsManager::Instance().isShowBanner);
    BannerAds* second = Slot("home-fullscreen");
    Frames(1);
    EXPECT_TRUE(Shown(second));
    second->gShow->SetActive(false); // the close button
    second->Close();
    EXPECT_TRUE(AdsManager::Instance().isShowBanner);

    BannerAds* third = Slot("home-fullscreen");
    Frames(1);
    EXPECT_FALSE(Shown(third));
}

} // namespace
} // namespace game::test
