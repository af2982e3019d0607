// The whole game, headless: from the home scene through every built-in song in automatic play to
// the result scene, and a scripted game that must repeat exactly.

#include "SongRunFixture.h"
#include "engine/store/FileIO.h"
#include "game/core/modes/GameDifficulty.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/HealthBar.h"
#include "game/songs/LevelData.h"

#include <algorithm>
#include <fstream>
#include <functional>

using flowtest::SongRunTest;

TEST_F(SongRunTest, AutomaticPlayOfTheTutorialReachesTheResultAndSavesTheScore) {
    game::SongRunOptions options;
    options.songId = "tutorial";
    options.autoplay = true;
    ASSERT_TRUE(PlaySong(options));
    auto* result = game::DataTransaction::Instance();
    EXPECT_TRUE(result->IsWin());
    EXPECT_FLOAT_EQ(result->gameAccuracy, 100.0f);
    EXPECT_EQ(result->missCount, 0);
    EXPECT_GT(result->perfectCount, 0);
    EXPECT_EQ(result->topPercent, 1);
    ASSERT_TRUE(result->matchRecorder);
    EXPECT_GT(result->matchRecorder->Score, 0);
    EXPECT_EQ(game::PlayerDataStore::GetHighScore(game::GameMode::FreePlay, "tutorial"),
              result->matchRecorder->Score);
}

// The player's notes of a built-in chart: the ones the game must judge. (The built-in charts have
// no rows of three notes on easy and normal, which the player's row thinning would cut to two.)
int PlayerNotes(const std::string& song, int difficulty) {
    const std::string name =
        song + std::string(game::DifficultyText(static_cast<game::GameDifficulty>(difficulty)));
    const auto text =
        engine::store::ReadTextFile(std::string(OSTREBAY_ASSETS_DIR) + "/Level/" + name + ".json");
    game::LevelData chart;
    if (!text || !chart.Init(name, *text)) return -1;
    return static_cast<int>(
        std::count_if(chart.boxesOriginal.begin(), chart.boxesOriginal.end(),
                      [](const game::BoxBaseData& n) { return n.mustHitSection && n.note_id >= 0; }));
}

TEST_F(SongRunTest, EveryBuiltInSongAndDifficultyWinsWithFullAccuracyInAutomaticPlay) {
    for (const char* song : {"tutorial", "lantern-walk", "paper-kites"}) {
        for (int difficulty = 0; difficulty <= 2; ++difficulty) {
            SCOPED_TRACE(std::string(song) + " difficulty " + std::to_string(difficulty));
            game::SongRunOptions options;
            options.songId = song;
            options.difficulty = difficulty;
            options.autoplay = true;
            ASSERT_TRUE(PlaySong(options));
            auto* result = game::DataTransaction::Instance();
            EXPECT_TRUE(result->IsWin());
            EXPECT_FLOAT_EQ(result->gameAccuracy, 100.0f);
            EXPECT_EQ(result->missCount, 0);
            // Every note of the player is judged: none is lost on the way (a chord, a pool).
            const int judged = result->perfectCount + result->goodCount + result->coolCount +
                               result->badCount + result->missCount;
            EXPECT_EQ(judged, PlayerNotes(song, difficulty));
        }
    }
}

TEST_F(SongRunTest, AScriptedGameRepeatsExactly) {
    // Lane keys pressed on a steady grid: some land on notes, some are early, late or wrong, so
    // the run mixes judgements, misses and damage.
    const auto timeline = dir / "touches.txt";
    {
        std::ofstream out(timeline);
        const char* keys[] = {"D", "F", "J", "K"};
        for (int i = 0; i < 120; ++i) {
            double t = 5.0 + i * 0.3;
            out << "t=" << t << " key " << keys[(i * 3) % 4] << " down\n";
            out << "t=" << t + 0.1 << " key " << keys[(i * 3) % 4] << " up\n";
        }
    }
    // The state of play on the game's last frame (or after a fixed number of frames), as one hash.
    auto runOnce = [&] {
        game::SongRunOptions options;
        options.songId = "tutorial";
        options.touches = timeline;
        std::string state;
        PlaySong(options, 60 * 60, [&] {
            game::GameController* gc = game::GameController::THIS.Get();
            if (!gc) return;
            state = std::to_string(gc->score) + "/" + std::to_string(gc->combo) + "/" +
                    std::to_string(gc->perfectCount) + "/" + std::to_string(gc->goodCount) + "/" +
                    std::to_string(gc->coolCount) + "/" + std::to_string(gc->badCount) + "/" +
                    std::to_string(gc->missCount) + "/" + std::to_string(gc->GetAccuracy()) + "/" +
                    std::to_string(gc->healthBar ? gc->healthBar->currentHealth : -1.0f) + "/" +
                    std::to_string(engine::Time::frameCount());
        });
        return std::to_string(std::hash<std::string>{}(state)) + " " + state;
    };
    const std::string first = runOnce();
    const std::string second = runOnce();
    EXPECT_EQ(first, second);
    // The run really played: something was judged or missed.
    EXPECT_EQ(first.find(" 0/0/0/0/0/0/0/"), std::string::npos) << first;
    EXPECT_GT(first.size(), 30u) << "the game scene was reached";
}
