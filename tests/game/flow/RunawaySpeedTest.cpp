// Scroll speeds from data are held to a stated range, and scores are computed wide and saturated:
// a catalogue multiple of 1e8 overflowed the hold score, and 1e4 stored a high score worth a
// thousand times the song.

#include "SongRunFixture.h"
#include "game/core/math/SaturatingAdd.h"
#include "game/songs/LevelController.h"
#include "game/songs/SongData.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using flowtest::SongRunTest;

namespace {
std::string Catalogue(const std::string& multiple) {
    return R"({"listSong":[{"id":"s","speedMultipleEasy":)" + multiple + R"(,"speedMultiple":)" + multiple +
           R"(,"speedMultipleHard":)" + multiple + R"(,"speedMultipleHell":)" + multiple + "}]}";
}

class RunawaySpeedTest : public SongRunTest {
protected:
    // The score of an automatic play of the tutorial on hard, its speed multiple forced to
    // `multiple` once the catalogue is loaded (as a song made in code, past the catalogue's check).
    int ScoreAt(float multiple, bool& reached) {
        game::SongRunOptions options;
        options.songId = "tutorial";
        options.difficulty = 2;
        options.autoplay = true;
        bool forced = false;
        reached = PlaySong(options, 60 * 150, [&] {
            if (forced) return;
            if (auto* level = game::LevelController::ins()) {
                if (const game::Song* song = level->GetSong("tutorial")) {
                    const_cast<game::Song*>(song)->speedMultipleHard = multiple;
                    forced = true;
                }
            }
        });
        auto* result = game::DataTransaction::Instance();
        return result->matchRecorder ? result->matchRecorder->Score : -1;
    }
};
} // namespace

TEST(SpeedMultipleTest, CatalogueSpeedsAreHeldToTheStatedRange) {
    struct Row {
        std::string written;
        float used;
    };
    const float lo = game::Song::MIN_SPEED_MULTIPLE, hi = game::Song::MAX_SPEED_MULTIPLE;
    const std::vector<Row> rows = {
        {"1.5", 1.5f}, {"1e4", hi}, {"1e8", hi},  {"1e39", hi},
        {"0", lo},     {"-3", lo},  {"0.01", lo}, {std::to_string(hi), hi},
    };
    for (const Row& row : rows) {
        auto catalogue = game::SongData::FromJsonText(Catalogue(row.written));
        ASSERT_TRUE(catalogue && catalogue->listSong.size() == 1) << row.written;
        const game::Song& song = catalogue->listSong.front();
        for (auto difficulty : {game::GameDifficulty::easy, game::GameDifficulty::normal,
                                game::GameDifficulty::hard, game::GameDifficulty::hell})
            EXPECT_EQ(song.GetSpeedMultiple(difficulty), row.used) << row.written;
    }
}

TEST(SpeedMultipleTest, ComputedScoresSaturateInsteadOfOverflowing) {
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(game::SaturatingInt32(1e8 * 1e8), max);
    EXPECT_EQ(game::SaturatingInt32(-1e30), min);
    EXPECT_EQ(game::SaturatingInt32(std::nan("")), 0);
    EXPECT_EQ(game::SaturatingInt32(370.9), 370);
}

TEST_F(RunawaySpeedTest, ASongMadeWithARunawaySpeedScoresAsAtTheTopOfTheRange) {
    bool reached = false;
    const int atTop = ScoreAt(game::Song::MAX_SPEED_MULTIPLE, reached);
    ASSERT_TRUE(reached);
    ASSERT_GT(atTop, 0);
    for (float runaway : {1e4f, 1e8f, 1e30f}) {
        EXPECT_EQ(ScoreAt(runaway, reached), atTop) << runaway;
        EXPECT_TRUE(reached) << runaway;
    }
}
