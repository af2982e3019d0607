/*
 * Keeps the expected names, song key and scenes of each game mode and compares GameModeTable with
 * them. Equal row counts, together with a row found for each expected mode, show that the table
 * lacks none of them. Further tests look at the orientation of the rows and at the scenes
 * RegisterGameScene registers. They run on the engine fixture because a LevelController component
 * and the scene registry take part.
 */
#include "game/core/modes/GameModeTable.h"

#include "engine/core/SceneManager.h"
#include "game/core/modes/SceneNames.h"
#include "game/scenes/GameScene.h"
#include "game/songs/LevelController.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game {
namespace {

// What each mode is, as stored keys, the result screens and the song keys know it.
struct Row {
    GameMode mode;
    // Expected both from GameModeName and as the row's leaderboardName, so renaming a mode here
    // means changing both.
    const char* name;
    const char* songKey; // GetSongIdKey("s1")
    std::string resultScene;
    std::string homeScene;
};

std::vector<Row> Expected() {
    using S = SceneNames;
    // Two modes give a song a key of its own, "-2ralleks1" and "shotting-s1"; the others share the
    // plain id. The "-2rallek" prefix belongs to TilesHopFreePlay, while TwoRallek itself uses the
    // plain id.
    return {
        {GameMode::FreePlay, "FreePlay", "s1", S::SCENE_GAME_RESULT(), S::SCENE_LEVEL_SELECT()},
        {GameMode::StoryMode, "StoryMode", "s1", S::SCENE_GAME_RESULT(), S::SCENE_MODE_SELECT()},
        {GameMode::EventMode, "EventMode", "s1", S::SCENE_GAME_RESULT(), S::SCENE_MODE_SELECT()},
        {GameMode::Challenge, "Challenge", "s1", "ChallengeGameResult", S::SCENE_MODE_SELECT()},
        {GameMode::TilesHopFreePlay, "TilesHopFreePlay", "-2ralleks1", S::SCENE_GAME_RESULT(),
         "LevelSelectTilesHop"},
        {GameMode::FreePlayShottingGame, "FreePlayShottingGame", "shotting-s1", S::SCENE_GAME_RESULT(),
         "LevelSelectShottingGame"},
        {GameMode::CharacterTest, "CharacterTest", "s1", S::SCENE_GAME_RESULT(),
         S::SCENE_LEVEL_SELECT_CHARACTER_TEST()},
        {GameMode::FreePlayNoteUp, "FreePlayNoteUp", "s1", S::SCENE_GAME_RESULT(), S::SCENE_LEVEL_SELECT()},
        {GameMode::StoryModeNoteUp, "StoryModeNoteUp", "s1", S::SCENE_GAME_RESULT(), S::SCENE_MODE_SELECT()},
        {GameMode::TwoRallek, "TwoRallek", "s1", "TwoRallekGameResult", S::SCENE_LEVEL_SELECT_TWO_RALLEK()},
        {GameMode::Food, "Food", "s1", "GameResultFood", S::SCENE_MODE_SELECT()},
        {GameMode::CharacterTestV2, "CharacterTestV2", "s1", S::SCENE_GAME_RESULT(),
         "LevelSelectCharTestSimulatorV2"},
        {GameMode::FreePlayLandscape, "FreePlayLandscape", "s1", S::SCENE_GAME_RESULT(),
         S::SCENE_MODE_SELECT()},
        {GameMode::FreePlayNoteUpLandscape, "FreePlayNoteUpLandscape", "s1", S::SCENE_GAME_RESULT(),
         S::SCENE_MODE_SELECT()},
    };
}

class GameModeTableTest : public testsupport::EngineTest {};

TEST_F(GameModeTableTest, EveryModeHasOneRowWithItsNamesKeysAndScenes) {
    // One controller serves all rows: the loop changes only its gameMode, and GetSongIdKey has to
    // follow that at the next call.
    auto* level = engine::GameObject::Create("level")->AddComponent<LevelController>();
    const std::vector<Row> expected = Expected();
    ASSERT_EQ(GameModeTable::Rows().size(), expected.size());
    for (const Row& row : expected) {
        SCOPED_TRACE(row.name);
        const GameModeInfo* info = GameModeTable::Find(row.mode);
        // Must stop the test when a row is missing, since info is dereferenced right after.
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->mode, row.mode);
        EXPECT_EQ(GameModeName(row.mode), row.name);
        EXPECT_EQ(info->leaderboardName, row.name);
        EXPECT_EQ(info->resultScene.Name(), row.resultScene);
        EXPECT_EQ(info->homeScene.Name(), row.homeScene);
        level->gameMode = row.mode;
        EXPECT_EQ(level->GetSongIdKey("s1"), row.songKey);
    }
    // A value outside the enumeration has no row; its keys and scene use its number.
    EXPECT_EQ(GameModeTable::Find(static_cast<GameMode>(14)), nullptr);
    // A negative number is tried as well as one that is too large, so Find has to reject values on
    // both sides of the range.
    EXPECT_EQ(GameModeTable::Find(static_cast<GameMode>(-1)), nullptr);
    EXPECT_EQ(GameModeName(static_cast<GameMode>(14)), "14");
    // The name is built from the prefix "Game" and the number, so even an unknown mode gets a
    // scene name and not an empty string.
    EXPECT_EQ(GameModeTable::GameSceneOf(static_cast<GameMode>(14)), "Game14");
}

TEST_F(GameModeTableTest, OnlyTheLandscapeFreePlayIsHeldSideways) {
    for (const GameModeInfo& row : GameModeTable::Rows()) {
        // FreePlayNoteUpLandscape must not be LANDSCAPE despite its name; the comparison allows
        // that orientation for FreePlayLandscape alone.
        const bool landscape = row.mode == GameMode::FreePlayLandscape;
        EXPECT_EQ(row.orientation == ScreenOrientation::LANDSCAPE, landscape) << row.name;
    }
}

TEST_F(GameModeTableTest, AGameSceneIsBuiltForEveryRowWhoseControllerExists) {
    // Fills the scene registry. The loop then asks only whether a name is registered and loads no
    // scene.
    RegisterGameScene();
    for (const GameModeInfo& row : GameModeTable::Rows()) {
        // Rows played in challenge style are passed over, so a change to their scenes does not
        // show up in this test.
        if (row.playsChallengeStyle) continue;
        const std::string scene = GameModeTable::GameSceneOf(row.mode);
        // Rows without a controller leave their scene unbuilt, unless a row with one shares it.
        if (!row.controllerType.empty()) {
            EXPECT_TRUE(engine::SceneManager::IsRegistered(scene)) << row.name;
        } else if (scene != SceneNames::SCENE_GAME) {
            EXPECT_FALSE(engine::SceneManager::IsRegistered(scene)) << row.name;
        }
    }
    // Find is dereferenced unchecked here and below, which relies on these modes having rows, as
    // the first test requires. FreePlay and StoryMode share one controller type.
    EXPECT_EQ(GameModeTable::Find(GameMode::FreePlay)->controllerType, "GameController");
    EXPECT_EQ(GameModeTable::Find(GameMode::StoryMode)->controllerType, "GameController");
    EXPECT_EQ(GameModeTable::Find(GameMode::FreePlayLandscape)->controllerType, "LandscapeGameController");
    EXPECT_EQ(GameModeTable::Find(GameMode::CharacterTest)->controllerType,
              "CharacterTestSimulatorGameController");
    EXPECT_EQ(GameModeTable::Find(GameMode::TwoRallek)->controllerType, "TwoRallekGameController");
    EXPECT_EQ(GameModeTable::Find(GameMode::TilesHopFreePlay)->controllerType, "TilesHopGameController");
}

} // namespace
} // namespace game
