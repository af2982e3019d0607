#pragma once
// Runs the real game headless, from the home scene through a song to the result scene, on a
// temporary data folder and preference store.

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StandardSystems.h"
#include "engine/input/ScriptedInput.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/gameplay/DataTransaction.h"
#include "game/scenes/GameScenes.h"
#include "game/screens/CommandLineSession.h"
#include "game/screens/results/GameOverController.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace flowtest {

class SongRunTest : public ::testing::Test {
protected:
    std::filesystem::path dir;

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("ostrebay-flow-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        ASSERT_TRUE(engine::store::DataFolder::SetRoot(dir));
        ASSERT_TRUE(engine::store::PreferenceStore::OpenDefault(dir / "prefs.db"));
    }
    void TearDown() override {
        engine::Engine::Instance().Shutdown();
        engine::store::PreferenceStore::CloseDefault();
        game::GameConfig::ResetToDefaults();
        std::filesystem::remove_all(dir);
    }

    /// Answers the game-over screen, which waits for the player, with Space (its key for Next)
    /// once each time it shows; call it every frame.
    void AnswerGameOver() {
        auto* screen = engine::FindObjectOfType<game::GameOverController>();
        const bool shown = screen && screen->gameObject()->activeInHierarchy();
        if (shown && !gameOverAnswered_) {
            auto script = std::make_shared<engine::input::ScriptedInput>();
            using When = engine::input::ScriptedInput::When;
            script->Key(When::Frame(1), engine::input::KeyCode::Space, true);
            script->Key(When::Frame(2), engine::input::KeyCode::Space, false);
            script->Play();
        }
        gameOverAnswered_ = shown;
    }
    bool gameOverAnswered_ = false;

    /// A fresh run on the home scene, before its first frame.
    static void StartOnHome() {
        engine::Engine::Instance().Shutdown();
        engine::EngineConfig config;
        config.seed = 7;
        engine::Engine::Instance().Init(config);
        engine::InstallStandardSystems();
        game::RegisterGameScenes();
        engine::SceneManager::LoadScene(game::SceneNames::SCENE_HOME);
    }
    /// Starts a fresh run on the home scene and the song; plays until the result scene loads or
    /// `maxFrames` pass. True when the result scene was reached.
    bool PlaySong(const game::SongRunOptions& options, int maxFrames = 60 * 150,
                  const std::function<void()>& eachFrame = {}) {
        StartOnHome();
        if (!game::StartSongSession(options)) return false;
        for (int f = 0; f < maxFrames; ++f) {
            engine::Engine::Instance().Step();
            if (eachFrame) eachFrame();
            if (engine::SceneManager::GetSceneByName("GameResult")) return true;
        }
        return false;
    }
};

} // namespace flowtest
