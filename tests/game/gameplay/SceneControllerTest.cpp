#include "game/gameplay/SceneController.h"

#include "engine/core/SceneManager.h"
#include "game/core/config/GameConfig.h"
#include "game/songs/LevelController.h"
#include "game/songs/LevelControllerTestSupport.h"

#include <string>

using namespace engine;

namespace {
/// The song-start routines are for derived controllers.
class SongStarter : public game::SceneController {
public:
    ENGINE_COMPONENT(SongStarter)
    using SceneController::PrepareSongCor;
    using SceneController::StartSongCor;
};

class SceneControllerTest : public game::test::LevelControllerTest {
protected:
    SongStarter* controller = nullptr;
    int loads = 0;
    void SetUp() override {
        LevelControllerTest::SetUp();
        for (const char* name : {"Target", "Other", "Game", "GameDownToUp"})
            SceneManager::Register(name, [this, name](Scene&) {
                ++loads;
                GameObject::Create(std::string(name) + "Marker");
            });
        controller = GameObject::Create("SceneController")->AddComponent<SongStarter>();
    }
    std::string Active() const {
        Scene* scene = SceneManager::GetActiveScene();
        return scene ? scene->name() : "";
    }
    game::Song Song(const std::string& id, bool packaged = true) {
        game::Song song;
        song.id = id;
        song.isIncludeInBuild = packaged;
        return song;
    }
};
} // namespace

TEST_F(SceneControllerTest, SceneChangeHoldsActivationForTheDelayAndOnlyTheFirstChangeCounts) {
    controller->delayTimeBeforeLoading = 0.2f;
    controller->LoadScene("Target");
    controller->LoadScene("Other");
    Frames(15); // 0.25 s of the 0.3 s wait: loaded in the background, not active
    ASSERT_TRUE(controller->sceneLoadOperation);
    EXPECT_EQ(controller->sceneLoadOperation->sceneName, "Target");
    EXPECT_FLOAT_EQ(controller->sceneLoadOperation->progress(), 0.9f);
    EXPECT_EQ(Active(), "Test");
    Frames(10);
    EXPECT_EQ(Active(), "Target");
    EXPECT_EQ(loads, 1);
}

TEST_F(SceneControllerTest, UnknownSceneReleasesTheGuard) {
    controller->LoadScene("Nowhere");
    EXPECT_FALSE(controller->isSceneChanging);
    controller->LoadScene("Target");
    Frames(12);
    EXPECT_EQ(Active(), "Target");
}

TEST_F(SceneControllerTest, SongStartHandsTheSongToTheLevelControllerAndActivatesTheModesGameScene) {
    game::LevelController* level = Create(game::test::Catalogue({{"alpha", 1}, {"beta", 1}}));
    level->SetGameMode(game::GameMode::FreePlayNoteUp); // the callers make the mode current first
    controller->StartCoroutine(controller->PrepareSongCor(Song("beta"), game::GameMode::FreePlayNoteUp,
                                                          game::GameDifficulty::hard, false));
    Frames(12);
    EXPECT_EQ(Active(), "GameDownToUp");
    EXPECT_EQ(level->gameMode, game::GameMode::FreePlayNoteUp);
    EXPECT_EQ(level->gameDifficultMode, game::GameDifficulty::hard);
    ASSERT_NE(level->GetCurrentSong(), nullptr);
    EXPECT_EQ(level->GetCurrentSong()->id, "beta");
}

TEST_F(SceneControllerTest, StartSongLoadsTheGameSceneOrStopsForASongNotPackaged) {
    game::LevelController* level = Create(game::test::Catalogue({{"alpha", 1}}));
    controller->StartCoroutine(controller->StartSongCor(Song("alpha", false), game::GameMode::FreePlay,
                                                        game::GameDifficulty::easy, false, true));
    Frames(12);
    EXPECT_EQ(Active(), "Test");
    EXPECT_FALSE(controller->isSceneChanging);

    bool called = false;
    controller->StartCoroutine(controller->StartSongCor(Song("alpha"), game::GameMode::FreePlay,
                                                        game::GameDifficulty::easy, false, true,
                                                        [&] { called = true; }));
    Frames(12);
    EXPECT_TRUE(called);
    EXPECT_EQ(Active(), "Game");
    EXPECT_EQ(level->GetCurrentSong()->id, "alpha");
}

TEST_F(SceneControllerTest, ResultAndMenuNamesFollowTheirVersions) {
    // Fixed at the first read, from the configuration defaults.
    EXPECT_EQ(game::SceneController::SCENE_GAME_RESULT(), "GameResult");
    EXPECT_EQ(game::SceneController::SCENE_MODE_SELECT(), "ModeSelect4");
    EXPECT_EQ(game::SceneController::SCENE_LEVEL_SELECT(), "ModeSelect4");
    EXPECT_EQ(game::SceneController::SCENE_CHALLENGE(), "ModeSelect4");
}
