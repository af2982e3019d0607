// The second character-test game on its real scene: the swapped character alone before the
// backdrop, the song that waits at an untouched note (also through a player pause), taps above the
// press line that hit nothing, and the vocals that follow the player's hits.

#include "GameSceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "game/core/config/GameConfig.h"
#include "game/gameplay/BoxBase.h"
#include "game/gameplay/events/DataEventHandler.h"
#include "game/gameplay/events/EventHandler.h"
#include "game/modes/charactertest/CharacterTestSimulatorGameControllerV2.h"
#include "game/songs/CharacterTestSimulatorMusicControllerV2.h"
#include "game/songs/LevelController.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

class CharacterTestV2PlayTest : public GameSceneTest {
protected:
    void TearDown() override {
        GameConfig::CHARACTER_TEST_VOICE_MUTE_TIME = 0.0f;
        GameSceneTest::TearDown();
    }
    CharacterTestSimulatorGameControllerV2* Test() const {
        return dynamic_cast<CharacterTestSimulatorGameControllerV2*>(Controller());
    }
    float Clock() const { return Controller()->musicController->GetCurrentTimePlay(); }
    float Vocals() const { return Controller()->musicController->musicPlayer->voiceSource->Volume(); }
    // A touch that begins in the next frame at a screen point (y up from the bottom edge).
    void TouchAt(engine::Vec2 point) {
        auto script = std::make_shared<engine::input::ScriptedInput>();
        using When = engine::input::ScriptedInput::When;
        script->Down(When::Frame(1), 7, point);
        script->Up(When::Frame(2), 7);
        script->Play();
    }
};

TEST_F(CharacterTestV2PlayTest, TheSwappedCharacterSingsAloneAndTheSongWaitsForItsNotes) {
    FixtureSong song;
    // The chart's opponent part is the player's after the swap.
    song.notes = {{1500, 0, 0, false}, {2500, 1, 0, true}, {3500, 2, 0, false}};
    song.seconds = 8;
    WriteSong(song);
    StartSong(GameDifficulty::hard, GameMode::CharacterTestV2);
    ASSERT_EQ(ActiveScene(), "GameCharTestSimulatorV2");
    ASSERT_TRUE(RunUntilPlaying());
    CharacterTestSimulatorGameControllerV2* gc = Test();
    ASSERT_NE(gc, nullptr) << "the mode's own controller plays";
    auto* music = dynamic_cast<CharacterTestSimulatorMusicControllerV2*>(gc->musicController.Get());
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(music->currentSong.startTime, 0.0f) << "an 8 s song is shorter than the 45 s window";

    // The character alone, the stage hidden, chart events off, the music muted.
    EXPECT_TRUE(gc->charactersSwapped);
    ASSERT_NE(gc->mapData.Get(), nullptr);
    EXPECT_FALSE(gc->mapData->gameObject()->activeSelf());
    Singer* player = gc->mapData->myPlayer.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->transform()->parent(), gc->defaultMapObject->transform());
    EXPECT_TRUE(player->gameObject()->activeInHierarchy());
    EXPECT_EQ(DataEventHandler::ins.Get(), nullptr);
    EXPECT_EQ(Qiv::EventHandler::ins.Get(), nullptr);
    EXPECT_FLOAT_EQ(Vocals(), 0.0f);
    EXPECT_FLOAT_EQ(music->musicPlayer->instSource->Volume(), 0.0f);

    // The first note is left alone: the song stops just past the line.
    ASSERT_TRUE(RunUntil([gc] { return gc->gameState == GameState::PAUSE_TUTORIAL; }, 600));
    BoxBase* waiting = BoxAt(1.5f);
    ASSERT_NE(waiting, nullptr);
    EXPECT_FALSE(waiting->isTouched);
    EXPECT_FALSE(waiting->isOpponent) << "the chart's opponent note is the player's";

    // A player pause taken during the wait resumes into the wait.
    const float stopped = Clock();
    gc->PauseGame();
    EXPECT_EQ(gc->gameState, GameState::PAUSE);
    gc->ResumeGame();
    EXPECT_EQ(gc->gameState, GameState::PAUSE_TUTORIAL);
    Frames(30);
    EXPECT_FLOAT_EQ(Clock(), stopped);

    // Above the press line a tap takes nothing: the song starts and stops again in the same frame.
    TouchAt({540, 1700});
    Frames(3);
    EXPECT_FALSE(waiting->isTouched);
    EXPECT_EQ(gc->gameState, GameState::PAUSE_TUTORIAL);

    // Below it the tap takes the note, the song plays on and the vocals come back.
    TouchAt({540, 300});
    Frames(2);
    EXPECT_TRUE(waiting->isTouched);
    EXPECT_EQ(gc->gameState, GameState::PLAYING);
    EXPECT_FLOAT_EQ(Vocals(), 1.0f);
    EXPECT_FLOAT_EQ(gc->lastPlayerNoteEnd, 1.5f);

    // The opponent's next note starts after the player's last one ended: the vocals go.
    ASSERT_TRUE(RunUntil(
        [this] {
            const BoxBase* next = BoxAt(2.5f);
            return next && next->isTouched;
        },
        600));
    EXPECT_TRUE(BoxAt(2.5f)->isOpponent);
    EXPECT_FLOAT_EQ(Vocals(), 0.0f);
}

TEST_F(CharacterTestV2PlayTest, OpponentNotesSilenceTheVocalsOnlyPastTheGap) {
    FixtureSong song;
    song.notes = {{1500, 0, 0, false}};
    WriteSong(song);
    StartSong(GameDifficulty::hard, GameMode::CharacterTestV2);
    ASSERT_TRUE(RunUntilPlaying());
    CharacterTestSimulatorGameControllerV2* gc = Test();
    ASSERT_NE(gc, nullptr);
    struct Case {
        float gap, opponentStart;
        float vocals;
    } cases[] = {{0.0f, 2.0f, 0.0f}, {0.0f, 1.5f, 1.0f}, {1.0f, 2.0f, 1.0f}, {1.0f, 2.6f, 0.0f}};
    auto* playerObject = engine::GameObject::Create("PlayerNote");
    auto* playerNote = playerObject->AddComponent<BoxBase>();
    playerNote->noteStartTime = 1.0f;
    playerNote->midiLengthNote = 0.5f;
    auto* opponent = engine::GameObject::Create("OpponentNote")->AddComponent<BoxBase>();
    opponent->isOpponent = true;
    for (const Case& c : cases) {
        GameConfig::CHARACTER_TEST_VOICE_MUTE_TIME = c.gap;
        gc->HandleTouchSuccessNote(*playerNote);
        ASSERT_FLOAT_EQ(Vocals(), 1.0f);
        opponent->noteStartTime = c.opponentStart;
        gc->HandleTouchSuccessNote(*opponent);
        EXPECT_FLOAT_EQ(Vocals(), c.vocals) << "gap " << c.gap << ", opponent at " << c.opponentStart;
    }
}

} // namespace
} // namespace game::test
