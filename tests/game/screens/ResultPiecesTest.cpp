/*
 * Checks the small pieces the result screens are built from: the text that announces the next
 * week, a countdown label, a counter with a bar and triggers, and the choice of a week's banner
 * song. The text and the banner are plain functions over lists of songs and need no engine. The
 * countdown and the counter are components on bare objects, wired by hand and driven by calls and
 * headless frames.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/results/GameCounter.h"
#include "game/screens/results/QivGameResult.h"
#include "game/screens/results/QivWeekClear.h"
#include "game/screens/results/TimeCountDown.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
// Leaves the id unset; a test that tells songs apart by id fills it in itself.
game::Song Named(const std::string& name, const std::string& singer = "Ada") {
    game::Song song;
    song.songName = name;
    song.singer = singer;
    return song;
}

class TimeCountDownTest : public testsupport::EngineTest {};
} // namespace

TEST(QivWeekClearTest, TheNextWeekIsItsSingerThenItsSongs) {
    // The heading comes from the first song's singer, in capitals. The other two songs have "Ada",
    // who must not appear.
    EXPECT_EQ(game::QivWeekClear::NextWeekText({Named("A", "Singer"), Named("B"), Named("C")}),
              "<color=#FBEF73>SINGER</color>\nA - B - C");
    EXPECT_EQ(game::QivWeekClear::NextWeekText({}), "") << "an empty week announces nothing";
}

TEST_F(TimeCountDownTest, CountsDownToZeroNeverBelowAndEndsOnce) {
    auto* object = engine::GameObject::Create("Count");
    auto* label = object->AddComponent<engine::ui::Text>();
    auto* count = object->AddComponent<game::TimeCountDown>();
    count->text = label;
    std::vector<int> seconds, shown;
    int finished = 0;
    // The label shows 3 at once, before any frame has run, while the callback for seconds first
    // reports 2.
    count->StartRun(
        3, [&](bool) { ++finished; }, [&](int s) { seconds.push_back(s); });
    shown.push_back(std::stoi(label->text()));
    // Frames a little longer than a second each (the headless clock runs 1/60 s per frame).
    for (int frame = 0; frame < 6 * 62; ++frame) {
        Frames(1);
        if (shown.back() != std::stoi(label->text())) shown.push_back(std::stoi(label->text()));
    }
    EXPECT_EQ(shown, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(seconds, (std::vector<int>{2, 1, 0})) << "no negative second is reported";
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(count->GetTime(), 0);

    count->isTimeFormat = true;
    // 3725 is 3600 + 2 * 60 + 5.
    EXPECT_EQ(count->LabelText(3725), "1h 2m 5sec");
}

namespace {
// Counts its firings.
class CountingTrigger : public game::DoTrigger {
public:
    ENGINE_COMPONENT(CountingTrigger)
    int fired = 0;
    void Trigger() override { ++fired; }
};

class GameCounterTest : public testsupport::EngineTest {};
} // namespace

TEST_F(GameCounterTest, ShowsTheCountFillsTheBarAndFiresTheFirstMatchingRangeOnly) {
    auto* object = engine::GameObject::Create("Counter");
    auto* counter = object->AddComponent<game::GameCounter>();
    counter->counterText = object->AddComponent<engine::ui::Text>();
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<engine::ui::Image>();
    counter->progressBar = bar;
    counter->minCount = 0;
    counter->maxCount = 8;
    counter->prefixCounterText = "x";
    counter->offsetCountDisplay = 1;
    auto* low = engine::GameObject::Create("Low")->AddComponent<CountingTrigger>();
    auto* high = engine::GameObject::Create("High")->AddComponent<CountingTrigger>();
    // Each entry is a lower bound, an upper bound and its trigger. Both bounds belong to the
    // range, so 5 lies in the two of them and their order decides.
    counter->listEvents = {{0, 5, low}, {5, 10, high}};
    Frames(1);
    EXPECT_EQ(bar->fillAmount, 0.0f);

    counter->SetCount(4);
    counter->Count(1); // 5 lies in both ranges: the first one listed fires
    EXPECT_EQ(counter->counterText->text(), "x6") << "the shown value carries the offset";
    // The bar uses the bare count, 5 of 8, without the display offset that turns 5 into "x6".
    EXPECT_FLOAT_EQ(bar->fillAmount, 5.0f / 8.0f);
    EXPECT_EQ(low->fired, 1);
    EXPECT_EQ(high->fired, 0);

    // The count becomes 25: no range holds it, so no trigger fires, and 25 / 8 is cut to a full
    // bar.
    counter->Count(20); // past every range and past the bar's end
    EXPECT_EQ(bar->fillAmount, 1.0f);
    EXPECT_EQ(low->fired + high->fired, 1);

    // With equal ends there is no span to divide the count by.
    counter->maxCount = counter->minCount;
    counter->SetCount(3);
    EXPECT_FALSE(bar->gameObject()->activeSelf()) << "an empty range hides the bar";
}

TEST(QivGameResultTest, TheBannerTakesTheWeeksFirstSongOnlyWhenTheWeekListsTheSong) {
    game::Song a = Named("A"), b = Named("B"), stray = Named("Z");
    a.id = "a";
    b.id = "b";
    stray.id = "z";
    const std::vector<game::Song> week{a, b};
    ASSERT_NE(game::QivGameResult::BannerWeekSong(week, b), nullptr);
    // The song played is b, yet the banner is that of a, the first of its week. A song outside the
    // list, or an empty list, gives null, which callers must check for.
    EXPECT_EQ(game::QivGameResult::BannerWeekSong(week, b)->id, "a");
    EXPECT_EQ(game::QivGameResult::BannerWeekSong(week, stray), nullptr);
    EXPECT_EQ(game::QivGameResult::BannerWeekSong({}, a), nullptr);
}
