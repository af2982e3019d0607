#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/results/QivWeekClear.h"
#include "game/screens/results/TimeCountDown.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
game::Song Named(const std::string& name, const std::string& singer = "Ada") {
    game::Song song;
    song.songName = name;
    song.singer = singer;
    return song;
}

class TimeCountDownTest : public testsupport::EngineTest {};
} // namespace

TEST(QivWeekClearTest, TheNextWeekIsItsSingerThenItsSongs) {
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
    EXPECT_EQ(count->LabelText(3725), "1h 2m 5sec");
}
