/*
 * Drives a live LevelController through creation, game starts, song navigation and level changes,
 * checking its public state after each step. Create sets the catalogue while the object is
 * inactive and then activates it, because creation reads those fields. StartGame picks mode, song
 * and week, and NextSong, PreviousSong or ReplaySong move on from there. GameConfig values and the
 * static hooks are global, so the tests rely on the fixture to reset them in between.
 */
#include "LevelControllerTestSupport.h"
#include "engine/core/Objects.h"
#include "game/core/modes/SceneNames.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// Indices 0 to 4 are a and b in week 0, c and d in week 1, and e alone in week 2. The literal
// indices and weeks expected below rest on this layout.
std::shared_ptr<SongData> ThreeWeeks() {
    return Catalogue({{"a", 0}, {"b", 0}, {"c", 1}, {"d", 1}, {"e", 2}});
}

// The first controller has a null main catalogue, so both the main and the event catalogue must
// come from the copy, whose fields are set before activation because the handover reads them.
TEST_F(LevelControllerTest, ALaterCopyHandsOverItsCatalogueAndRemovesItself) {
    LevelController* first = Create(nullptr, "first");
    ASSERT_EQ(LevelController::ins(), first);
    EXPECT_TRUE(first->listSong.empty());

    auto events = Catalogue({{"ev", 0}});
    engine::GameObject* go = engine::GameObject::Create("second");
    go->SetActive(false);
    auto* second = go->AddComponent<LevelController>();
    second->songData = ThreeWeeks();
    second->eventSongData = events;
    go->SetActive(true);
    // Gives the engine a frame to carry out the removal. After it, second must not be
    // dereferenced, so the check goes through the game object.
    Frames(1);

    EXPECT_EQ(LevelController::ins(), first);
    EXPECT_EQ(go->GetComponent<LevelController>(), nullptr) << "the copy's component is gone";
    EXPECT_EQ(first->eventSongData, events);
    EXPECT_NE(first->songData, nullptr) << "the instance had no main catalogue, so it takes the copy's";
}

// Built by hand because Create can set only the main catalogue before activation, and the scene's
// own character test catalogue must be in place to show that it gets replaced.
TEST_F(LevelControllerTest, CreationLoadsThePackagedAdsAndCharacterTestCatalogues) {
    engine::GameObject* go = engine::GameObject::Create("LevelController");
    go->SetActive(false);
    auto* controller = go->AddComponent<LevelController>();
    auto characterTest = Catalogue({{"ct", 0}});
    controller->songDataCharacterTest = characterTest;
    go->SetActive(true);

    ASSERT_NE(controller->songDataAds, nullptr);
    EXPECT_TRUE(controller->songDataAds->listSong.empty()) << "the game ships an empty ads catalogue";
    ASSERT_NE(controller->songDataCharacterTest, nullptr);
    EXPECT_NE(controller->songDataCharacterTest, characterTest) << "the packaged one replaces the scene's";
}

TEST_F(LevelControllerTest, CreationAppliesTheConfiguredDifficultyAndRefusesAnOutOfRangeOne) {
    // Must be set before Create, since creation applies it. 2 gives hard, while the later 9 fits
    // no difficulty and yields normal instead of leaving hard in place.
    GameConfig::DEFAULT_GAME_DIFFICULTY = 2;
    LevelController* controller = Create(ThreeWeeks());
    EXPECT_EQ(controller->gameDifficultMode, GameDifficulty::hard);
    GameConfig::DEFAULT_GAME_DIFFICULTY = 9;
    controller->ApplyDefaultDifficulty();
    EXPECT_EQ(controller->gameDifficultMode, GameDifficulty::normal);
}

// With an empty id the song comes from currentWeek: week 2 starts at index 4, so e is chosen and
// not a. The score, revival and swap fields hold leftovers that differ from their reset values, so
// a skipped reset shows.
TEST_F(LevelControllerTest, StoryStartWithoutAnIdPlaysTheFirstSongOfTheCurrentWeek) {
    LevelController* controller = Create(ThreeWeeks());
    controller->currentWeek = 2;
    controller->numRevival = 2;
    controller->currentScore = 900;
    controller->weekScore = 300;
    controller->weekScoreWeek = 1;
    controller->isSwapCharacter = true;
    controller->gameDifficultMode = GameDifficulty::hell;

    controller->StartGame(GameMode::StoryMode, "", false);

    EXPECT_EQ(controller->gameMode, GameMode::StoryMode);
    EXPECT_EQ(controller->gameDifficultMode, GameDifficulty::hell) << "the caller's choice stands";
    ASSERT_NE(controller->GetCurrentSong(), nullptr);
    EXPECT_EQ(controller->GetCurrentSong()->id, "e");
    EXPECT_EQ(controller->numRevival, 0);
    EXPECT_EQ(controller->currentScore, 0);
    EXPECT_EQ(controller->weekScore, 0);
    EXPECT_EQ(controller->weekScoreWeek, -1);
    EXPECT_FALSE(controller->isSwapCharacter);
    EXPECT_EQ(LevelController::GetSceneGameName(), SceneNames::SCENE_GAME);
}

TEST_F(LevelControllerTest, FreePlayStartFindsACloneNamedSongAndTakesItsWeek) {
    LevelController* controller = Create(ThreeWeeks());
    // The suffix occurs twice and the name must still resolve to d. No week is set beforehand, so
    // the 1 comes from that song.
    controller->StartGame(GameMode::FreePlay, "d(Clone)(Clone)", true);
    EXPECT_EQ(controller->GetCurrentSong()->id, "d");
    EXPECT_EQ(controller->currentWeek, 1);
    EXPECT_TRUE(controller->IsTryWeek());
}

TEST_F(LevelControllerTest, UnknownIdStartsTheFirstSong) {
    LevelController* controller = Create(ThreeWeeks());
    // Starts away from 0, so that the 0 expected below comes from the fallback and not from an
    // untouched default.
    controller->currentSongId = 3;
    controller->StartGame(GameMode::TwoRallek, "nope", false);
    EXPECT_EQ(controller->currentSongId, 0);
    EXPECT_EQ(LevelController::GetSceneGameName(), SceneNames::SCENE_GAME_TWO_RALLEK);
}

TEST_F(LevelControllerTest, EventStartMatchesTheIdWithinTheCurrentWeek) {
    LevelController* controller = Create(ThreeWeeks());
    // The id x is at index 0 for week 0 and at index 2 for week 1. Matching the id alone would
    // stop at 0.
    controller->eventSongData = Catalogue({{"x", 0}, {"y", 0}, {"x", 1}});
    controller->currentWeek = 1;
    controller->StartGame(GameMode::EventMode, "x", false);
    EXPECT_EQ(controller->currentSongId, 2);
    EXPECT_EQ(LevelController::GetSceneGameName(), "GameEventMode");
}

TEST_F(LevelControllerTest, EveryModeNamesItsGameScene) {
    LevelController* controller = Create(ThreeWeeks());
    // Names are spelled out instead of taken from SceneNames, so a changed constant fails here
    // too.
    const std::vector<std::pair<GameMode, std::string>> cases = {
        {GameMode::FreePlay, "Game"},
        {GameMode::StoryMode, "Game"},
        {GameMode::EventMode, "GameEventMode"},
        {GameMode::TilesHopFreePlay, "TilesHopGame"},
        {GameMode::FreePlayShottingGame, "ShottingGame"},
        {GameMode::CharacterTest, "GameCharTestSimulator"},
        {GameMode::FreePlayNoteUp, "GameDownToUp"},
        {GameMode::StoryModeNoteUp, "GameDownToUp"},
        {GameMode::TwoRallek, "GameTwoRallek"},
        {GameMode::Food, "GameFood"},
        {GameMode::CharacterTestV2, "GameCharTestSimulatorV2"},
        {GameMode::FreePlayLandscape, "GameLandscape"},
        {GameMode::FreePlayNoteUpLandscape, "GameDownToUpLandscape"},
    };
    for (const auto& [mode, scene] : cases) {
        controller->SetGameMode(mode);
        EXPECT_EQ(LevelController::GetSceneGameName(), scene) << GameModeName(mode);
    }

    // The mode now stays Challenge and only gameModeChallenge varies. The same value leads to
    // different scenes in the two roles: Food gives GameFood above and GameChallenge here.
    controller->SetGameMode(GameMode::Challenge);
    const std::vector<std::pair<GameMode, std::string>> styles = {
        {GameMode::FreePlay, "GameChallenge"},
        {GameMode::StoryMode, "GameChallenge"},
        {GameMode::TilesHopFreePlay, "GameChallengeTilesHop"},
        {GameMode::FreePlayShottingGame, "GameChallengeShooting"},
        {GameMode::FreePlayNoteUp, "GameChallengeDownToUp"},
        {GameMode::Food, "GameChallenge"}, // no scene of its own: the plain challenge scene
    };
    for (const auto& [style, scene] : styles) {
        controller->gameModeChallenge = style;
        EXPECT_EQ(LevelController::GetSceneGameName(), scene) << GameModeName(style);
    }
}

TEST_F(LevelControllerTest, DifficultyTexts) {
    EXPECT_EQ(LevelController::GetDifficultyText(GameDifficulty::easy), "-easy");
    EXPECT_EQ(LevelController::GetDifficultyText(GameDifficulty::normal), "");
    EXPECT_EQ(LevelController::GetDifficultyText(GameDifficulty::hard), "-hard");
    EXPECT_EQ(LevelController::GetDifficultyText(GameDifficulty::hell), "-hard");
}

// A large index wraps by the list size: 7 over 5 songs leaves 2, which is c. A negative one is
// refused. An empty list must be caught before the wrap, as a remainder by zero is undefined.
TEST_F(LevelControllerTest, SongByIndexWrapsAndAnEmptyListGivesNone) {
    LevelController* controller = Create(ThreeWeeks());
    EXPECT_EQ(controller->GetSongByIndex(7)->id, "c");
    EXPECT_EQ(controller->GetSongByIndex(-1), nullptr);
    controller->listSong.clear();
    EXPECT_EQ(controller->GetSongByIndex(3), nullptr);
    EXPECT_EQ(controller->GetCurrentSong(), nullptr);
    EXPECT_EQ(controller->SetRandomSong(), nullptr);
    EXPECT_EQ(controller->GetNextSong(), nullptr);
}

// song10 contains song1 and comes first, so a single pass accepting substrings would answer 0.
// Exact ids must be tried over the whole list first.
TEST_F(LevelControllerTest, SongIndexPrefersTheExactIdOverAnEarlierSubstring) {
    LevelController* controller = Create(Catalogue({{"song10", 0}, {"song1", 0}, {"other", 1}}));
    EXPECT_EQ(controller->GetCurrentSongIndex("song1"), 1);
    EXPECT_EQ(controller->GetCurrentSongIndex("ong"), 0) << "no exact id: first substring match";
    EXPECT_EQ(controller->GetCurrentSongIndex("missing"), -1);
}

// e is index 4, the end of the list, so there is nothing to advance to. Free play returns it again
// rather than null.
TEST_F(LevelControllerTest, NextSongInFreePlayRepeatsTheLastSong) {
    LevelController* controller = Create(ThreeWeeks());
    controller->StartGame(GameMode::FreePlay, "e", false);
    controller->numRevival = 1;
    const Song* next = controller->NextSong();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->id, "e");
    EXPECT_EQ(controller->numRevival, 0);
}

// b ends week 0 and index 2 belongs to week 1, so the trial stops. A null result means the run is
// over, not that currentSongId was left alone.
TEST_F(LevelControllerTest, StoryTrialEndsAtItsWeekWithoutUnlocking) {
    LevelController* controller = Create(ThreeWeeks());
    controller->currentWeek = 0;
    controller->StartGame(GameMode::StoryMode, "b", true);
    EXPECT_EQ(controller->NextSong(), nullptr);
    EXPECT_EQ(controller->currentSongId, 2) << "the index has still moved on";
    EXPECT_FALSE(controller->IsWeekUnlocked(GameMode::StoryMode, 1));
}

TEST_F(LevelControllerTest, StoryWinAtTheEndOfAWeekUnlocksAndEntersTheNext) {
    LevelController* controller = Create(ThreeWeeks());
    controller->currentWeek = 0;
    controller->StartGame(GameMode::StoryMode, "b", false);
    const Song* next = controller->NextSong();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->id, "c");
    EXPECT_EQ(controller->currentWeek, 1);
    EXPECT_TRUE(controller->IsWeekUnlocked(GameMode::StoryMode, 1));
    EXPECT_FALSE(controller->IsWeekUnlocked(GameMode::StoryModeNoteUp, 1)) << "only the mode being played";

    // d ends week 1, so the next song, e, is in week 2. That exceeds the limit of 1, and the run
    // ends although the catalogue has the song.
    GameConfig::MAX_WEEK_IN_GAME = 1;
    controller->StartGame(GameMode::StoryMode, "d", false);
    EXPECT_EQ(controller->NextSong(), nullptr) << "week 2 lies beyond the highest playable week";
}

TEST_F(LevelControllerTest, PreviousAndReplay) {
    LevelController* controller = Create(ThreeWeeks());
    controller->StartGame(GameMode::FreePlay, "a", false);
    EXPECT_EQ(controller->PreviousSong(), nullptr);
    controller->StartGame(GameMode::FreePlay, "c", false);
    EXPECT_EQ(controller->PreviousSong()->id, "b");

    // d is the second song of its week, so a replay that goes back to c differs from one that
    // merely restarts the current song.
    controller->currentWeek = 1;
    controller->StartGame(GameMode::StoryMode, "d", false);
    controller->currentScore = 50;
    controller->numRevival = 1;
    const Song* replay = controller->ReplaySong();
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(replay->id, "c") << "a story replay restarts the week";
    EXPECT_EQ(controller->GetCurrentSong()->id, "c");
    EXPECT_EQ(controller->currentScore, 0);
    EXPECT_EQ(controller->numRevival, 0);
}

TEST_F(LevelControllerTest, LevelChangesReloadTheRunningGameOnlyWhenTheSongIsFound) {
    LevelController* controller = Create(ThreeWeeks());
    int reloads = 0;
    // The hook is static and captures a local by reference, so it must not be called after the
    // test; TearDown clears it. Below, d and week 2 are found and reload, while zzz falls back to
    // index 0 without a reload, which makes 2.
    LevelController::reloadRunningGame = [&] { ++reloads; };
    LevelController::ChangeLevelId("d");
    EXPECT_EQ(controller->currentSongId, 3);
    LevelController::ChangeLevelId("zzz");
    EXPECT_EQ(controller->currentSongId, 0);
    LevelController::ChangeWeek(2);
    EXPECT_EQ(controller->currentSongId, 4);
    EXPECT_EQ(reloads, 2);
}

// In Challenge mode both answers follow gameModeChallenge, so the style is changed without setting
// the mode again.
TEST_F(LevelControllerTest, ChallengePredicatesFollowTheChallengeStyle) {
    LevelController* controller = Create(ThreeWeeks());
    controller->SetGameMode(GameMode::Challenge);
    controller->gameModeChallenge = GameMode::TilesHopFreePlay;
    EXPECT_TRUE(controller->IsIgnoreHealthChangeFromTool());
    EXPECT_FALSE(controller->HasGhostTappingItem());
    controller->gameModeChallenge = GameMode::FreePlayNoteUp;
    EXPECT_FALSE(controller->IsIgnoreHealthChangeFromTool());
    EXPECT_TRUE(controller->HasGhostTappingItem());
}

TEST_F(LevelControllerTest, NeedSongUpdateSkipsGameAndResultScenes) {
    LevelController* controller = Create(ThreeWeeks());
    // Raised first, so that a refusal is due to the scene name and not to having nothing to
    // update.
    controller->needUpdateListSong = true;
    EXPECT_FALSE(controller->CanUpdateNeedSongInScene("Game"));
    EXPECT_FALSE(controller->CanUpdateNeedSongInScene("GameResult"));
    EXPECT_TRUE(controller->CanUpdateNeedSongInScene("Home"));
    // The version decides which result scene is skipped, so with 2 the plain GameResult becomes an
    // ordinary scene.
    GameConfig::GAME_RESULT_VERSION = 2;
    EXPECT_FALSE(controller->CanUpdateNeedSongInScene("GameResult2"));
    EXPECT_TRUE(controller->CanUpdateNeedSongInScene("GameResult"));
}

} // namespace
} // namespace game::test
