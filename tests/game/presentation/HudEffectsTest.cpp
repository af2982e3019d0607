#include "engine/core/Objects.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/objects/SceneObjectPool.h"
#include "game/core/settings/SettingController.h"
#include "game/presentation/GameUI.h"
#include "game/presentation/TextScoreBonusEffect.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <string>
#include <unistd.h>

using namespace engine;
using game::GameScoreInfo;
using game::GameUI;

TEST(GameUITest, InfoLineFormats) {
    GameScoreInfo info;
    info.singer = "Mira";
    info.songName = "Lantern Walk";
    info.score = 1234567;
    info.missCount = 3;
    info.accuracy = 97.5f;
    info.combo = 12;
    info.speedRate = 1.25f;
    EXPECT_EQ(GameUI::FormatScoreInfo(info),
              "Mira | Lantern Walk | Speed:x1.3\nScore:1,234,567 | Misses:3 | Accuracy:97.5% | Combo:12");
    info.isSingleLine = true;
    info.speedRate = 1.0f;
    info.accuracy = 66.6666f;
    EXPECT_EQ(GameUI::FormatScoreInfo(info),
              "Mira | Lantern Walk | Speed:x1 | Score:1,234,567 | Misses:3 | Accuracy:66.66% | Combo:12");
    info.isAutoPlay = true;
    EXPECT_EQ(GameUI::FormatScoreInfo(info).rfind("<color=#00ff00>AUTO PLAY</color>\n", 0), 0u);
    info.isBotPlay = true;
    EXPECT_EQ(GameUI::FormatScoreInfo(info), "BOT PLAY\nMira | Lantern Walk | Speed:x1");
}

namespace {
class HudEffectsTest : public testsupport::EngineTest {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        (std::string("ostrebay-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
         std::to_string(::getpid()));
    void SetUp() override {
        EngineTest::SetUp();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(store::PreferenceStore::OpenDefault(folder / "prefs.db"));
        game::SettingController::IsShowHUD(true);
        game::SettingController::IsShowRating(true);
        game::SettingController::IsShowCombo(true);
    }
    void TearDown() override {
        EngineTest::TearDown();
        store::PreferenceStore::CloseDefault();
        std::filesystem::remove_all(folder);
    }
};
} // namespace

TEST_F(HudEffectsTest, CountBeforePlayLastsFourBeats) {
    GameUI* hud = GameObject::Create("GameUI")->AddComponent<GameUI>();
    GameObject* holder = GameObject::Create("count");
    hud->gStartGameCountDown = holder;
    for (const char* name : {"go", "set", "ready"}) hud->listCountDown.emplace_back(GameObject::Create(name));
    hud->StartGameCount(100); // 0.6 s a beat
    EXPECT_TRUE(hud->IsCounting());
    EXPECT_FALSE(hud->listCountDown[2]->activeSelf()); // the first beat shows nothing
    Frames(40);
    EXPECT_TRUE(hud->listCountDown[2]->activeSelf()); // ready
    Frames(100);                                      // 2.33 s: go
    EXPECT_TRUE(hud->listCountDown[0]->activeSelf());
    EXPECT_TRUE(hud->IsCounting());
    Frames(8); // 2.47 s: each beat ends on the first frame past it
    EXPECT_FALSE(hud->IsCounting());
    EXPECT_FALSE(holder->activeSelf());
}

TEST_F(HudEffectsTest, JudgementPopupShowsTheWordInItsColourAndGoesBackToItsPool) {
    GameObject* holder = GameObject::Create("effects");
    GameObject* templ = game::TextScoreBonusEffect::CreateTemplate(holder->transform());
    game::SceneObjectPool pool;
    pool.InstantiateIntoPool(templ, holder->transform());
    GameObject* go = pool.GetPooledObject();
    auto* popup = go->GetComponent<game::TextScoreBonusEffect>();
    popup->PlayEffectByState(game::Judgement::GOOD, "12", "-8.5ms", 7);
    EXPECT_EQ(popup->mainText->text, "GOOD x12\n-8.5ms");
    EXPECT_EQ(popup->mainText->color, popup->colorEffectGood);
    EXPECT_EQ(popup->mainText->sortingOrder, 7);
    Frames(62); // one second of rise and fade
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(pool.activeObjects().empty());

    game::SettingController::IsShowRating(false);
    popup->PlayEffectByState(game::Judgement::BAD, "0", "", 8);
    EXPECT_EQ(popup->mainText->text, "");
    popup->PlayEffectByState(static_cast<game::Judgement>(9), "3", "", 9);
    EXPECT_EQ(popup->mainText->sortingOrder, 8); // not a rating: nothing happens
}
