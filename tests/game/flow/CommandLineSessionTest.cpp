// The command line's song session on the real game, headless: what it refuses before anything is
// played, the demo a headless run without a song plays, and the result record of a run that
// starts from the menus.

#include "SongRunFixture.h"
#include "engine/core/Objects.h"
#include "engine/store/FileIO.h"
#include "game/screens/GameResultSceneController.h"
#include "game/screens/HomeController.h"
#include "game/screens/results/QivGameResult.h"

#include <fstream>
#include <nlohmann/json.hpp>

using flowtest::SongRunTest;

namespace {
// Adds to the song fixture a restart of the engine on the home scene and a bounded frame loop that
// ends when the session asks the engine to stop.
class CommandLineSessionTest : public SongRunTest {
protected:
    /// A fresh run on the home scene, as the start-up leaves it before the first frame.
    void StartOnHome() {
        // The engine is set up anew before the systems and scenes are installed, and the scene is
        // loaded by name last. No frame is stepped here, so a test can call StartSongSession
        // before the first one.
        engine::Engine::Instance().Shutdown();
        engine::Engine::Instance().Init({});
        engine::InstallStandardSystems();
        game::RegisterGameScenes();
        engine::SceneManager::LoadScene(game::SceneNames::SCENE_HOME);
    }
    /// Steps until the engine is asked to stop or `frames` pass; the frames run.
    int RunUntilStop(int frames, const std::function<void()>& eachFrame = {}) {
        // The stop is tested before each step, so an engine already asked to stop runs no frame
        // and gives 0. The callback comes after the step, so it also sees the frame in which the
        // stop was requested.
        int ran = 0;
        while (ran < frames && !engine::Engine::Instance().stopRequested()) {
            engine::Engine::Instance().Step();
            ++ran;
            if (eachFrame) eachFrame();
        }
        return ran;
    }
};
} // namespace

TEST_F(CommandLineSessionTest, OptionsThatCannotBeUsedAreRefusedBeforeAnythingPlays) {
    const auto bad = dir / "bad-touches.txt";
    std::ofstream(bad) << "t=1.0 key D down\nt=x key D up\n# fine\nt=2 jump 0\n";
    struct Case {
        const char* what;
        std::string songId;
        std::filesystem::path touches;
        std::vector<std::string> mentions;
    };
    const Case cases[] = {
        {"every bad line of the timeline, by number",
         "tutorial",
         bad,
         {"line 2: bad time", "line 4: unknown action"}},
        {"an unknown song, with the valid ids",
         "nope",
         {},
         {"unknown song 'nope'", "tutorial, lantern-walk, paper-kites"}},
        {"a timeline that cannot be read",
         "tutorial",
         dir / "missing.txt",
         {"cannot read the touch timeline"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartOnHome();
        game::SongRunOptions options;
        options.songId = c.songId;
        options.touches = c.touches;
        std::string error;
        // A refusal has two parts: the call returns false, and the error text holds each of the
        // listed fragments. For the timeline both bad lines must be named, not just the first.
        EXPECT_FALSE(game::StartSongSession(options, &error));
        for (const std::string& m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << error;
        // Gives a song started by mistake 30 frames to bring up its scene before the check.
        RunUntilStop(30);
        EXPECT_EQ(engine::SceneManager::GetSceneByName("Game"), nullptr) << "nothing was started";
    }
}

TEST_F(CommandLineSessionTest, TheDemoPlaysTheFirstSongAutomaticallyAndStopsOnItsDrawnResult) {
    StartOnHome();
    game::SongRunOptions options;
    options.demo = true;
    options.stopOnResult = true;
    ASSERT_TRUE(game::StartSongSession(options));
    // Starting below zero lets a first progress value of 0 seconds count as a step.
    float lastSeconds = -1, length = 0;
    int progressSteps = 0;
    bool resultShownWhileRunning = false;
    // The limit of 7200 frames only keeps a stuck run from looping for ever; a run that works ends
    // earlier, at the requested stop.
    RunUntilStop(60 * 120, [&] {
        if (auto p = game::SongSessionProgress()) {
            // Counts only the frames in which the song time rose, so a clock that stands still
            // cannot reach the 100 steps expected below.
            if (p->seconds > lastSeconds) ++progressSteps;
            lastSeconds = p->seconds;
            length = p->length;
            EXPECT_EQ(p->songName, "Tutorial");
        }
        auto* panel = engine::FindObjectOfType<game::QivGameResult>();
        if (panel && !panel->gameResultText->text().empty()) resultShownWhileRunning = true;
    });
    // The loop also ends at its frame limit, so this tells a finished song from one that ran out
    // of frames.
    ASSERT_TRUE(game::SongSessionReachedResult());
    EXPECT_TRUE(resultShownWhileRunning) << "the result screen had a frame before the stop";
    EXPECT_GT(progressSteps, 100);
    EXPECT_GT(length, 10);
    auto* result = game::DataTransaction::Instance();
    EXPECT_TRUE(result->IsWin()) << "automatic play";
    EXPECT_EQ(result->missCount, 0);
}

TEST_F(CommandLineSessionTest, ARunStartedFromTheMenusWritesTheResultRecord) {
    StartOnHome();
    game::SongRunOptions options;
    options.resultJson = dir / "result.json";
    // With neither a song id nor the demo option set, the session is accepted without choosing a
    // song; the home controller starts one below.
    ASSERT_TRUE(game::StartSongSession(options));
    engine::Engine::Instance().Step();
    auto* home = engine::FindObjectOfType<game::HomeController>();
    ASSERT_NE(home, nullptr);
    home->SetDifficulty(game::GameDifficulty::easy);
    home->PlaySong("tutorial"); // as its button does; nobody plays, so every note is missed
    int frames = 0;
    while (!engine::SceneManager::GetSceneByName("GameResult") && frames++ < 60 * 90) {
        // With every note missed the game can be lost on the way, so a game over is answered in
        // each frame to let the run go on to the result.
        AnswerGameOver();
        engine::Engine::Instance().Step();
    }
    EXPECT_FALSE(engine::Engine::Instance().stopRequested()) << "a window run stays on the result";
    // Read without a further step, so the record must already be on disk when the result scene can
    // first be found.
    const auto text = engine::store::ReadTextFile(options.resultJson);
    ASSERT_TRUE(text) << "no result record";
    const auto record = nlohmann::json::parse(*text);
    EXPECT_EQ(record["songId"], "tutorial");
    EXPECT_GT(record["miss"].get<int>(), 0);
}
