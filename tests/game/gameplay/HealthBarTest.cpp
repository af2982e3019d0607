/*
 * Checks how a health bar turns resets, hits, misses, refills and new maximums into a health value
 * kept between zero and the maximum, and what it reports on the way. The tests share one bar,
 * whose label, death count and update count record what each call caused. Reset comes before the
 * other calls, since it sets the maximum and the starting health they work from. The last test
 * follows the same value out to the fill, the slider and the two icons.
 */
#include "game/gameplay/HealthBar.h"

#include "engine/core/TextLabel.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/config/GameConfig.h"
#include "game/gameplay/ScoreMultiplierState.h"
#include "game/presentation/Character.h"
#include "game/songs/MapData.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <functional>

using namespace engine;
using game::HealthBar;

namespace {
class HealthBarTest : public testsupport::EngineTest {
protected:
    HealthBar* bar = nullptr;
    TextLabel* label = nullptr;
    // Both counters run on from SetUp through the whole test, so a check on a single step has to
    // zero the counter or remember its value first.
    int deaths = 0;
    int updates = 0;
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("HealthBar");
        bar = go->AddComponent<HealthBar>();
        label = GameObject::Create("health text", go->transform())->AddComponent<TextLabel>();
        bar->txtHealth = label;
        bar->onDie.Connect([this] { ++deaths; });
        bar->onUpdateHealthBar.Connect([this] { ++updates; });
    }
    // The multipliers and the default maximum are static and outlive the bar. Without this, the 44
    // left by the last reset case would become the maximum of the next test that resets without a
    // stage.
    void TearDown() override {
        game::ScoreMultiplierState::ResetMultipliers();
        game::GameConfig::DEFAULT_MAX_HEALTH = 30;
        EngineTest::TearDown();
    }
    game::MapData* Stage(int maxHealth) {
        auto* stage = GameObject::Create("stage")->AddComponent<game::MapData>();
        stage->maxHealth = maxHealth;
        return stage;
    }
};
} // namespace

TEST_F(HealthBarTest, ResetTakesTheMaximumFromControllerStageOrConfigAndStartsAtHalf) {
    struct Case {
        // Zero means the difficulty sets no maximum, so the choice falls to the stage and then to
        // the configured default.
        float controllerMax;
        int stageMax; // -99: no stage at all
        bool healthBoost;
        int configMax;
        float expectedMax;
    };
    const Case cases[] = {
        {0, 0, false, 30, 30},   // stage gives none: the configured default
        {0, -99, false, 30, 30}, // no stage
        {0, 20, false, 30, 20},  // the stage's own
        {25, 20, false, 30, 25}, // the difficulty's maximum wins over the stage
        {0, 30, true, 30, 60},   // the health boost doubles it
        {0, 0, false, 44, 44},   // "MAXHEL" changed remotely
    };
    for (const Case& c : cases) {
        // Both statics are written in each case before Reset reads them, so the boost of the fifth
        // case does not double the sixth.
        game::ScoreMultiplierState::isHealthBoost = c.healthBoost;
        game::GameConfig::DEFAULT_MAX_HEALTH = c.configMax;
        bar->Reset(c.stageMax == -99 ? nullptr : Stage(c.stageMax), c.controllerMax);
        EXPECT_FLOAT_EQ(bar->MAX_HEALTH, c.expectedMax) << c.controllerMax << " " << c.stageMax;
        EXPECT_FLOAT_EQ(bar->currentHealth, c.expectedMax / 2);
        // The label drops the fraction: a maximum of 25 starts at 12.5 health and shows "12".
        EXPECT_EQ(label->text(), std::to_string(static_cast<int>(c.expectedMax / 2)));
    }
    EXPECT_EQ(updates, 6);
}

TEST_F(HealthBarTest, ChangesStayWithinZeroAndTheMaximumAndDieAtZero) {
    struct Case {
        const char* what;
        float start;
        std::function<void(HealthBar&)> change;
        float expected;
        bool dies;
    };
    // The second argument of Decrease is a floor that stops a loss but never heals: 10 - 8 = 2 is
    // held at 4, while a health of 2 under a floor of 4 stays 2. A negative amount heals, up to
    // the maximum. SetPlayerHealth clamps to zero without reporting a death.
    const Case cases[] = {
        {"hit", 10, [](HealthBar& b) { b.Increase(1); }, 11, false},
        {"hit at the maximum", 30, [](HealthBar& b) { b.Increase(1); }, 30, false},
        {"miss", 10, [](HealthBar& b) { b.Decrease(2); }, 8, false},
        {"miss below zero", 3, [](HealthBar& b) { b.Decrease(5); }, 0, true},
        {"miss to exactly zero", 1, [](HealthBar& b) { b.Decrease(1); }, 0, true},
        {"opponent damage to the floor", 10, [](HealthBar& b) { b.Decrease(8, 4); }, 4, false},
        {"floor above health keeps health", 2, [](HealthBar& b) { b.Decrease(5, 4); }, 2, false},
        {"opponent damage scaled by a ratio", 10, [](HealthBar& b) { b.Decrease(2.0f * 1.5f, 0); }, 7, false},
        {"floor 0 lets it die", 2, [](HealthBar& b) { b.Decrease(5, 0); }, 0, true},
        {"no floor (-1) never goes below 0", 2, [](HealthBar& b) { b.Decrease(3, -1); }, 0, true},
        {"hold heal at the maximum", 30, [](HealthBar& b) { b.Decrease(-3, 0); }, 30, false},
        {"hold heal", 10, [](HealthBar& b) { b.Decrease(-3, 0); }, 13, false},
        {"revive below zero", 10, [](HealthBar& b) { b.SetPlayerHealth(-4); }, 0, false},
        {"revive above the maximum", 10, [](HealthBar& b) { b.SetPlayerHealth(99); }, 30, false},
        {"refill 50% with ratio 2 adds 30", 0,
         [](HealthBar& b) {
             // Half of the maximum 30 is 15, and the ratio 2 makes it 30.
             b.ChangeHealthIncreaseRatio(2);
             b.RefillHealth(50);
         },
         30, false},
        {"refill full", 3, [](HealthBar& b) { b.RefillFull(); }, 30, false},
    };
    for (const Case& c : cases) {
        bar->Reset(nullptr);
        bar->ResetHealthIncreaseRatio();
        // Reset leaves health at 15, so the case's own start is written over it.
        bar->currentHealth = c.start;
        deaths = 0;
        c.change(*bar);
        EXPECT_FLOAT_EQ(bar->currentHealth, c.expected) << c.what;
        EXPECT_EQ(deaths, c.dies ? 1 : 0) << c.what;
    }
}

// Deaths are not zeroed here, so the final count of 3 also shows that shrinking the maximum to
// zero reported none.
TEST_F(HealthBarTest, ShrinkingTheMaximumKeepsHealthInsideAndEveryDecreaseAtZeroDiesAgain) {
    bar->Reset(nullptr);
    bar->currentHealth = 25;
    const int before = updates;
    bar->SetMaxHealth(20);
    EXPECT_FLOAT_EQ(bar->currentHealth, 20);
    bar->SetMaxHealth(-5);
    EXPECT_FLOAT_EQ(bar->MAX_HEALTH, 0);
    EXPECT_FLOAT_EQ(bar->currentHealth, 0);
    // With a maximum of zero the share is 0, not the result of dividing zero by zero.
    EXPECT_FLOAT_EQ(bar->HealthShare(), 0);
    EXPECT_EQ(updates, before); // a new maximum is no change of health

    bar->Reset(nullptr);
    bar->Decrease(100);
    bar->Decrease(1);
    bar->Decrease(1, -1);
    EXPECT_EQ(deaths, 3);
}

TEST_F(HealthBarTest, BarFillSliderAndIconsFollowHealth) {
    auto* fill = GameObject::Create("fill", bar->transform())->AddComponent<ui::Image>();
    fill->type = ui::ImageType::FILLED;
    auto* slider = GameObject::Create("slider", bar->transform())->AddComponent<ui::Slider>();
    auto* myIcon = GameObject::Create("my icon", bar->transform())->AddComponent<ui::Image>();
    auto* opIcon = GameObject::Create("op icon", bar->transform())->AddComponent<ui::Image>();
    bar->fillImage = fill;
    bar->iconSlider = slider;
    bar->myIcon = myIcon;
    bar->opIcon = opIcon;
    game::MapData* stage = Stage(30);
    auto character = [&](const char* name, const char* normal, const char* losing) {
        auto* c = GameObject::Create(name, stage->transform())->AddComponent<game::Character>();
        c->icon = normal;
        c->iconDie = losing;
        return c;
    };
    stage->myPlayer = character("bf", "sprites/healthbar/icon_hero.png", "sprites/judgements/miss.png");
    stage->opPlayer = character("dad", "sprites/healthbar/icon_opponent.png", "sprites/judgements/bad.png");
    auto shows = [](ui::Image* icon, const char* path) {
        // An icon without a texture counts as not showing the path, so a failed load fails the
        // check.
        return icon->sprite.texture && icon->sprite.texture->name().ends_with(path);
    };
    Frames(1);
    // Reset starts at 15 of 30, between the two thresholds, so both sides show their normal icon.
    bar->Reset(stage);
    EXPECT_TRUE(shows(myIcon, "icon_hero.png"));
    EXPECT_TRUE(shows(opIcon, "icon_opponent.png"));

    bar->SetPlayerHealth(7.5f); // a quarter, inclusive: the player is losing
    EXPECT_TRUE(shows(myIcon, "miss.png"));
    EXPECT_TRUE(shows(opIcon, "icon_opponent.png")); // its winning icon is its normal one
    Frames(31);                                      // the bar moves there over half a second
    // The fill covers the share that is lost, 1 - 7.5 / 30 = 0.75, while the slider stands at the
    // share that is left, 0.25.
    EXPECT_NEAR(fill->fillAmount, 0.75f, 1e-4f);
    EXPECT_NEAR(slider->normalizedValue(), 0.25f, 1e-4f);

    // 22.5 of 30 leaves the opponent a quarter, so its losing icon appears. The icons are checked
    // before another frame runs: they switch at once, unlike the moving bar.
    bar->SetPlayerHealth(22.5f); // three quarters, inclusive: the player is winning
    EXPECT_TRUE(shows(myIcon, "icon_hero.png"));
    EXPECT_TRUE(shows(opIcon, "bad.png"));
}
