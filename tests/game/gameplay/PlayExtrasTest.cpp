// The in-play extras: a skill button's cycle, lucky items' chances, score factor and touch, and
// a boost's one ad per unlock.

#include "engine/core/GameObject.h"
#include "engine/services/PlaceholderAdsSdk.h"
#include "engine/time/Time.h"
#include "game/gameplay/AutoPlaySkill.h"
#include "game/gameplay/ScoreMultiplierState.h"
#include "game/gameplay/boosts/BoostItem.h"
#include "game/gameplay/lucky/LuckyItem.h"
#include "game/gameplay/skills/SkillItemController.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/songs/LevelController.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace game::test {
namespace {

// Counts the calls from the skill, so a test can tell a repeated start from a single one.
struct AutoTarget : IAutoPlaySkillObject {
    int on = 0, off = 0;
    void AutoPlay() override { ++on; }
    void StopAutoPlay() override { ++off; }
};

class PlayExtrasTest : public testsupport::EngineTest {};

// The button's own clock is moved by hand with Step, so the 35 seconds take no real time. The
// skill acts from 0 to 5 s, and the refill fills the rest up to 35 s.
TEST_F(PlayExtrasTest, AutomaticPlayActsFiveSecondsAndIsReadyAgainThirtyFiveSecondsAfterItsTap) {
    auto skill = std::make_shared<AutoPlaySkill>();
    AutoTarget target;
    skill->SetTarget(&target);
    auto* button = engine::GameObject::Create("skill")->AddComponent<SkillItemController>();
    int clicks = 0;
    // The callback runs on each click, also while the skill is in use; only the skill's start is
    // held back then.
    button->Show(skill, true, [&](ISkill&) { ++clicks; });
    button->OnClick();
    EXPECT_EQ(target.on, 1);
    EXPECT_TRUE(button->isInUse);
    button->OnClick(); // acting: only the callback
    EXPECT_EQ(target.on, 1);
    EXPECT_EQ(clicks, 2);
    // `seconds` is a point on the button's clock since the tap, not a length of time. The loop
    // also ends once the button is ready, or it could spin on a clock that no longer moves. Steps
    // of 0.1f add up with rounding errors, so the points used lie a little beside 5 and 35 and not
    // on them.
    auto stepTo = [&](float seconds) {
        while (button->timeSinceUse + 0.1f <= seconds && button->isInUse) button->Step(0.1f);
    };
    stepTo(4.9f);
    EXPECT_EQ(target.off, 0);
    stepTo(5.3f);
    // At least one stop is asked for, so a repeated stop is allowed. A stop before 5 s was ruled
    // out just above.
    EXPECT_GE(target.off, 1);
    // Only about 0.3 s of the 30 s refill have passed, so the fill is still close to 1.
    EXPECT_GT(button->RefillFill(), 0.9f);
    stepTo(34.8f);
    EXPECT_TRUE(button->isInUse) << "still refilling";
    stepTo(35.3f);
    EXPECT_FALSE(button->isInUse) << "ready again";
    button->OnClick();
    EXPECT_EQ(target.on, 2);
}

class LuckyItemTest : public testsupport::EngineTest {
protected:
    // `probability` is a percentage, and a `max` of -1 does not hold spawning back. `rate` is
    // added to a factor of 1, and an activated item lasts one second.
    LuckyItemManager* Manager(int probability, int max, float rate = 0.0f) {
        engine::GameObject* root = engine::GameObject::Create("lucky");
        auto* manager = root->AddComponent<LuckyItemManager>();
        auto* controller =
            engine::GameObject::Create("stars", root->transform())->AddComponent<LuckyItemController>();
        controller->itemInfo.probabilityActive = probability;
        controller->itemInfo.numberItemMax = max;
        controller->itemInfo.scoreBoostRate = rate;
        controller->itemInfo.timeActivating = 1.0f;
        // The manager knows this one controller, which the tests reach as LuckyStar. Asking for a
        // type without a controller gives null.
        manager->luckyItemsController = {engine::Ref<LuckyItemController>(controller)};
        return manager;
    }
};

TEST_F(LuckyItemTest, ProbabilityZeroNeverSpawnsAndOneHundredSpawnsUpToTheMaximum) {
    LuckyItemManager* never = Manager(0, -1);
    // Many tries are needed to notice a small chance: at one percent, 200 tries would spawn
    // something in about 87 of 100 runs.
    for (int i = 0; i < 200; ++i) never->GenerateLuckyItem(LuckyItemType::LuckyStar);
    EXPECT_EQ(never->GetListLuckyItemsByType(LuckyItemType::LuckyStar)->generatedCount, 0);
    LuckyItemManager* always = Manager(100, 3);
    // Ten certain tries against a maximum of 3 show that the limit, and not the chance, ends the
    // spawning.
    for (int i = 0; i < 10; ++i) always->GenerateLuckyItem(LuckyItemType::LuckyStar);
    EXPECT_EQ(always->GetListLuckyItemsByType(LuckyItemType::LuckyStar)->generatedCount, 3);
    EXPECT_EQ(always->GetListLuckyItemsByType(LuckyItemType::LuckyStarItemBoost), nullptr);
}

TEST_F(LuckyItemTest, ATouchOnTheEdgeActivatesAndTheFactorLastsItsRealTime) {
    LuckyItemManager* manager = Manager(100, -1, 1.5f);
    manager->GenerateLuckyItem(LuckyItemType::LuckyStar);
    LuckyItem* item = manager->GetListLuckyItemsByType(LuckyItemType::LuckyStar)->items.front().Get();
    ASSERT_NE(item, nullptr);
    // A fixed place at (1, 1) puts the right and upper edges of the touch area at 3.0.
    item->transform()->SetPosition({1, 1, 0});
    EXPECT_FALSE(manager->HandleTouch({3.01f, 1}, false));
    // The reach is taken on each axis by itself: this point is 2 away in x and in y, about 2.83 in
    // a straight line, and still counts. The touch before it failed by 0.01 in x alone.
    EXPECT_TRUE(manager->HandleTouch({3.0f, 3.0f}, false)) << "exactly 2 units away still touches";
    // The base factor 1 plus the rate 1.5.
    EXPECT_FLOAT_EQ(manager->GetScoreBoost(), 2.5f);
    // Kept to show that a second touch does not restart the item's time.
    const double at = item->activateTime;
    EXPECT_FALSE(manager->HandleTouch({1, 1}, false)) << "an active item is not taken again";
    EXPECT_EQ(item->activateTime, at);
    engine::Time::SetTimeScale(0.0f); // paused: real time goes on
    // At 60 frames a second this is about 1.17 s, just past the item's one second. The time scale
    // is global, so it is set back right afterwards.
    Frames(70);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(manager->GetScoreBoost(), 1.0f);
    EXPECT_FALSE(item->isActivated);
}

TEST_F(PlayExtrasTest, AnUnlockedBoostAsksForNoSecondAdAndAFailedAdLeavesItLocked) {
    // The boosts are static state shared by all tests in the process, so they are cleared here and
    // again at the end.
    ScoreMultiplierState::ResetMultipliers();
    auto& sdk = engine::services::PlaceholderAdsSdk::Instance();
    sdk.countdownSeconds = 0.1f;
    AdsManager::Instance().Init(true);
    Frames(3); // the SDK starts and the ads load
    engine::GameObject* mark = engine::GameObject::Create("inUse");
    auto* boost = engine::GameObject::Create("boost")->AddComponent<BoostItem>();
    boost->boostType = BoostType::SpeedUp;
    boost->gInUse = mark;
    std::vector<std::string> toasts;
    boost->showToast = [&](const std::string& t) { toasts.push_back(t); };
    Frames(1);
    EXPECT_FALSE(mark->activeSelf());
    boost->OnBtnClick();
    EXPECT_TRUE(sdk.IsShowing());
    // About a third of a second, enough for the 0.1 s countdown to run out and the unlock to
    // arrive.
    Frames(20);
    EXPECT_TRUE(ScoreMultiplierState::isSpeedUpBoost);
    EXPECT_TRUE(mark->activeSelf());
    // Compared with itself later, so ads shown earlier don't matter.
    const int shown = sdk.shownCount();
    boost->OnBtnClick();
    EXPECT_EQ(sdk.shownCount(), shown) << "a second tap shows no second ad";

    // The same button now stands for another boost that is still locked, so the mark has to go out
    // again although SpeedUp stays unlocked.
    boost->boostType = BoostType::Health;
    sdk.Reset(); // nothing held any more
    sdk.outcome = engine::services::AdOutcome::NONE;
    boost->OnBtnClick();
    EXPECT_FALSE(ScoreMultiplierState::isHealthBoost);
    EXPECT_FALSE(mark->activeSelf());
    // The one toast belongs to the failed ad; the unlock and the second tap before it gave none.
    EXPECT_EQ(toasts.size(), 1u);
    ScoreMultiplierState::ResetMultipliers();
}

// In a challenge the offer follows the challenge's own mode, as the last two rows show: GhostTap
// is hidden and LuckyStar is shown.
TEST_F(PlayExtrasTest, ABoostButtonShowsOnlyWhereItsBoostIsOfferedWithItsFactor) {
    struct Case {
        GameMode mode, challengeMode;
        BoostType type;
        bool shown;
        const char* info;
    } const cases[] = {
        {GameMode::FreePlay, GameMode::FreePlay, BoostType::Health, true, "x2"},
        {GameMode::FreePlay, GameMode::FreePlay, BoostType::SpeedDown, true, "x0.8"},
        {GameMode::FreePlay, GameMode::FreePlay, BoostType::GhostTap, true, ""},
        {GameMode::FreePlay, GameMode::FreePlay, BoostType::LuckyStar, true, ""},
        {GameMode::TilesHopFreePlay, GameMode::FreePlay, BoostType::GhostTap, false, ""},
        {GameMode::TilesHopFreePlay, GameMode::FreePlay, BoostType::LuckyStar, false, ""},
        {GameMode::TilesHopFreePlay, GameMode::FreePlay, BoostType::SpeedUp, true, "x2"},
        {GameMode::Challenge, GameMode::FreePlayShottingGame, BoostType::GhostTap, false, ""},
        {GameMode::Challenge, GameMode::FreePlayShottingGame, BoostType::LuckyStar, true, ""},
    };
    LevelController* level = LevelController::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " " << BoostItem::Name(c.type));
        // Mode and type are set before the button's first frame, after which the test reads
        // whether it shows.
        level->gameMode = c.mode;
        level->gameModeChallenge = c.challengeMode;
        engine::GameObject* go = engine::GameObject::Create("boost");
        auto* boost = go->AddComponent<BoostItem>();
        boost->boostType = c.type;
        boost->txtInfo =
            engine::GameObject::Create("info", go->transform())->AddComponent<engine::ui::Text>();
        Frames(1);
        EXPECT_EQ(go->activeSelf(), c.shown);
        // A hidden button's text is not checked, so the empty info in those rows says nothing
        // about it.
        if (c.shown) {
            EXPECT_EQ(boost->txtInfo->text(), c.info);
        }
    }
    level->gameMode = GameMode::FreePlay;
}

} // namespace
} // namespace game::test
