/*
 * Checks the HUD's score line, its count before play, and the judgement popup. The formatting and
 * digit rules are called directly as static functions, without an engine. The count and the popup
 * run on the engine fixture, where Frames moves the clock on at 60 frames a second, so the frame
 * numbers in the tests stand for times. Those tests also open a preference store in a folder of
 * their own and start with the HUD, rating and combo switches on.
 */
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
#include <vector>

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
    // The speed is cut to one decimal with halves rounded up, so 1.25 reads x1.3; printf-style
    // rounding to even would give 1.2. The combo of 12 is set but has no place in the line.
    EXPECT_EQ(GameUI::FormatScoreInfo(info),
              "Mira | Lantern Walk | Speed:x1.3\nScore:1,234,567 | Misses:3 | Accuracy:97.5%");
    info.isSingleLine = true;
    // A whole number drops its decimals, so 1.0 reads x1, while accuracy keeps up to two.
    info.speedRate = 1.0f;
    info.accuracy = 6666 / 100.0f; // the game keeps accuracy in whole hundredths
    EXPECT_EQ(GameUI::FormatScoreInfo(info),
              "Mira | Lantern Walk | Speed:x1 | Score:1,234,567 | Misses:3 | Accuracy:66.66%");
    info.isAutoPlay = true;
    // rfind with position 0 is a starts-with test: the coloured line comes first and the rest is
    // not compared.
    EXPECT_EQ(GameUI::FormatScoreInfo(info).rfind("<color=#00ff00>AUTO PLAY</color>\n", 0), 0u);
    // Both flags are now set and bot play wins: the auto play line goes, and so do score, misses
    // and accuracy.
    info.isBotPlay = true;
    EXPECT_EQ(GameUI::FormatScoreInfo(info), "BOT PLAY\nMira | Lantern Walk | Speed:x1");
}

namespace {
class HudEffectsTest : public testsupport::EngineTest {
protected:
    // The test's name and the process id are both in the path, so tests run in parallel processes
    // do not share a store.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        (std::string("ostrebay-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
         std::to_string(::getpid()));
    void SetUp() override {
        EngineTest::SetUp();
        // Clears what an aborted run with the same process id may have left, so no old preferences
        // are read.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(store::PreferenceStore::OpenDefault(folder / "prefs.db"));
        game::SettingController::IsShowHUD(true);
        game::SettingController::IsShowRating(true);
        game::SettingController::IsShowCombo(true);
    }
    void TearDown() override {
        // The engine goes down first, while the store is still open for whatever its objects do on
        // the way out. The store is then closed before its file is deleted.
        EngineTest::TearDown();
        store::PreferenceStore::CloseDefault();
        std::filesystem::remove_all(folder);
    }
};
} // namespace

TEST_F(HudEffectsTest, CountBeforePlayLastsFourBeatsAndAnUnusableTempoCountsTheDefaultBeat) {
    // 60 / 100 gives 0.6 s, and tempos of 0 and -5, which give no usable beat length, must fall
    // back to the same 0.6 s.
    for (float bpm : {100.0f, 0.0f, -5.0f}) { // 0.6 s a beat in every case
        SCOPED_TRACE(bpm);
        GameUI* hud = GameObject::Create("GameUI")->AddComponent<GameUI>();
        GameObject* holder = GameObject::Create("count");
        hud->gStartGameCountDown = holder;
        // The list is shown from its end to its start: index 2 on the second beat, index 0 on the
        // fourth.
        for (const char* name : {"go", "set", "ready"})
            hud->listCountDown.emplace_back(GameObject::Create(name));
        hud->StartGameCount(bpm);
        EXPECT_TRUE(hud->IsCounting());
        EXPECT_FALSE(hud->listCountDown[2]->activeSelf()); // the first beat shows nothing
        // 40 frames are 0.67 s, just into the second beat.
        Frames(40);
        EXPECT_TRUE(hud->listCountDown[2]->activeSelf()); // ready
        Frames(100);                                      // 2.33 s: go
        EXPECT_TRUE(hud->listCountDown[0]->activeSelf());
        EXPECT_FALSE(hud->listCountDown[2]->activeSelf()); // ready faded out and went
        EXPECT_TRUE(hud->IsCounting());
        // A beat of 0.6 s is 36 frames, and ending on the first frame past it can take 37, so four
        // beats need up to 4 * 37 = 148 frames, the 40 + 100 + 8 run here.
        Frames(8); // 2.47 s: each beat ends on the first frame past it
        EXPECT_FALSE(hud->IsCounting());
        EXPECT_FALSE(holder->activeSelf());
    }
}

// A combo is padded with zeros to three digits and filled in from the left. Slots beyond that get
// -1, so "12" in four slots is 0, 1, 2, -1. A combo with more digits than slots keeps its leading
// ones, and "0" or an empty text leaves every slot at -1.
TEST(TextScoreBonusEffectTest, ComboDigitsPerSlot) {
    using game::TextScoreBonusEffect;
    using Digits = std::vector<int>;
    EXPECT_EQ(TextScoreBonusEffect::DigitsFor("5", 3), (Digits{0, 0, 5}));
    EXPECT_EQ(TextScoreBonusEffect::DigitsFor("42", 3), (Digits{0, 4, 2}));
    EXPECT_EQ(TextScoreBonusEffect::DigitsFor("1234", 3), (Digits{1, 2, 3}));
    EXPECT_EQ(TextScoreBonusEffect::DigitsFor("1234", 4), (Digits{1, 2, 3, 4}));
    EXPECT_EQ(TextScoreBonusEffect::DigitsFor("12", 4), (Digits{0, 1, 2, -1}));
    EXPECT_EQ(TextScoreBonusEffect::DigitsFor("0", 3), (Digits{-1, -1, -1}));
    EXPECT_EQ(TextScoreBonusEffect::DigitsFor("", 3), (Digits{-1, -1, -1}));
}

TEST_F(HudEffectsTest, JudgementPopupShowsImageDigitsAndTimingThenGoesBackToItsPoolOnce) {
    GameObject* holder = GameObject::Create("effects");
    GameObject* templ = game::TextScoreBonusEffect::CreateTemplate(holder->transform());
    game::SceneObjectPool pool;
    pool.InstantiateIntoPool(templ, holder->transform());
    GameObject* go = pool.GetPooledObject();
    auto* popup = go->GetComponent<game::TextScoreBonusEffect>();
    popup->PlayEffectByState(game::Judgement::GOOD, "12", "-8.5ms", 7);
    EXPECT_TRUE(popup->gTextGood->activeSelf());
    EXPECT_FALSE(popup->gTextPerfect->activeSelf());
    EXPECT_EQ(popup->gTextGood->GetComponent<gfx::SpriteRenderer>()->sortingOrder, 7);
    EXPECT_EQ(popup->mainText->text, "-8.5ms");
    ASSERT_EQ(popup->numSprites.size(), 3u);
    // "12" fills three slots as 0, 1, 2, so here slot and digit happen to have the same index.
    EXPECT_EQ(popup->numSprites[0]->sprite, popup->numSpritesSource[0]);
    EXPECT_EQ(popup->numSprites[2]->sprite, popup->numSpritesSource[2]);
    const float rest = popup->gTextGood->transform()->localPosition().y;
    Frames(20);
    EXPECT_GT(popup->gTextGood->transform()->localPosition().y, rest); // rising
    Frames(42);                                                        // one second of rise and fade
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(pool.activeObjects().empty());
    EXPECT_EQ(pool.freeObjects().size(), 1u);
    // The rise and fade change the image's own position and alpha, so both must be restored before
    // the popup is taken from the pool again.
    EXPECT_FLOAT_EQ(popup->gTextGood->transform()->localPosition().y, rest);
    EXPECT_FLOAT_EQ(popup->gTextGood->GetComponent<gfx::SpriteRenderer>()->color.a, 1.0f);

    // The switch is read on each play, so it acts on a popup that already exists. It hides only
    // the rating; the combo container stays on, with its slots empty because the combo is "0".
    game::SettingController::IsShowRating(false);
    popup->PlayEffectByState(game::Judgement::BAD, "0", "", 8);
    EXPECT_FALSE(popup->ratingContainer->activeSelf());
    EXPECT_TRUE(popup->comboContainer->activeSelf());
    for (const auto& slot : popup->numSprites) EXPECT_FALSE(slot->gameObject()->activeSelf());
    // 9 is outside the judgements used here, so no rating image is touched and the order of 8 from
    // the play before must survive.
    popup->PlayEffectByState(static_cast<game::Judgement>(9), "3", "", 9);
    EXPECT_EQ(popup->gTextBad->GetComponent<gfx::SpriteRenderer>()->sortingOrder, 8); // not a rating
}

// The popup is built with a label only. In this form mainText carries the combo as "x12", where
// the full popup uses it for the timing.
TEST_F(HudEffectsTest, JudgementPopupWithoutContainerShowsTheComboTextInTheRatingsColour) {
    GameObject* go = GameObject::Create("simple");
    auto* label = go->AddComponent<text::TextRenderer>();
    auto* popup = go->AddComponent<game::TextScoreBonusEffect>();
    popup->mainText = label;
    popup->colorEffectCool = Color(0.1f, 0.2f, 0.9f);
    popup->PlayEffectByState(game::Judgement::COOL, "12", "", 3);
    EXPECT_EQ(label->text, "x12");
    EXPECT_EQ(label->color, popup->colorEffectCool);
}
