// The character-test game on its real scene: taps that take the next note wherever they land, the
// song that waits at an untouched note, the clock that jumps to an early tap's note, no health
// change, the mode's coins, and the score line.

#include "GameSceneFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/time/Time.h"
#include "game/core/config/GameConfig.h"
#include "game/gameplay/DataTransaction.h"
#include "game/modes/charactertest/CharacterTestGameUI.h"
#include "game/modes/charactertest/CharacterTestSimulatorGameController.h"
#include "game/presentation/Character.h"
#include "game/presentation/voice/PianoSoundController.h"
#include "game/presentation/voice/PianoVoice.h"
#include "game/songs/CharacterSimulatorMusicController.h"
#include "game/songs/LevelController.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace game::test {
namespace {

class CharacterTestPlayTest : public GameSceneTest {
protected:
    // The song written as a character-test song: its charts where that mode reads them, in its
    // catalogue, started for a test character (the first by default).
    void StartCharacterTest(const FixtureSong& song, int characterIndex = 0) {
        WriteSong(song);
        const std::filesystem::path root = base_ / "packaged";
        std::filesystem::create_directories(root / "LevelCharacterTest");
        for (const char* suffix : {"-easy", "", "-hard"}) {
            const std::string file = std::string(SONG_ID) + suffix + ".json";
            std::filesystem::copy_file(root / "Level" / file, root / "LevelCharacterTest" / file,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        LevelController* level = LevelController::Instance();
        level->songDataCharacterTest = level->songData;
        level->currentCharacterIndex = characterIndex;
        level->StartGame(GameMode::CharacterTest, SONG_ID, false);
        ASSERT_NE(level->GetCurrentSong(), nullptr);
        ASSERT_EQ(LevelController::GetSceneGameName(), "GameCharTestSimulator");
        ASSERT_TRUE(engine::SceneManager::LoadScene(LevelController::GetSceneGameName()));
    }
    CharacterTestSimulatorGameController* Test() const {
        return dynamic_cast<CharacterTestSimulatorGameController*>(Controller());
    }
    float Clock() const { return Controller()->musicController->GetCurrentTimePlay(); }
    // A touch far from every lane, high on the screen.
    void TapAway() {
        auto script = std::make_shared<engine::input::ScriptedInput>();
        using When = engine::input::ScriptedInput::When;
        script->Down(When::Frame(1), 7, {60, 1250});
        script->Up(When::Frame(2), 7);
        script->Play();
    }
    int Judged() const {
        const GameController* gc = Controller();
        return gc->perfectCount + gc->goodCount + gc->coolCount + gc->badCount;
    }
};

TEST_F(CharacterTestPlayTest, TapsTakeTheNextNoteAnywhereJumpToItAndTheSongWaitsAtAnUntouchedNote) {
    FixtureSong song;
    song.notes = {{500, 1, 0, false}, {2600, 2}, {3600, 1}};
    song.seconds = 8;
    StartCharacterTest(song);
    ASSERT_TRUE(RunUntilPlaying());
    CharacterTestSimulatorGameController* gc = Test();
    ASSERT_NE(gc, nullptr) << "the mode's own controller plays";
    ASSERT_NE(dynamic_cast<CharacterSimulatorMusicController*>(gc->musicController.Get()), nullptr);
    EXPECT_EQ(gc->currentCharacter.characterID, "hero");
    ASSERT_NE(gc->character.Get(), nullptr) << "the test character sings through its voice";
    const float health = gc->healthBar->currentHealth;

    // Early, far from the lanes: the note is hit at once and the song moves on to it.
    ASSERT_TRUE(RunUntil([this] { return BoxAt(2.6f) != nullptr; }, 600));
    const float before = Clock();
    ASSERT_LT(before, 2.5f);
    TapAway();
    Frames(2);
    EXPECT_TRUE(BoxAt(2.6f) == nullptr || BoxAt(2.6f)->isTouched);
    EXPECT_EQ(Judged(), 1);
    EXPECT_GE(Clock(), 2.6f) << "from " << before;

    // The next note is left alone: the song stops before the line and stands still.
    ASSERT_TRUE(RunUntil([gc] { return gc->gameState == GameState::PAUSE_TUTORIAL; }, 600));
    BoxBase* waiting = BoxAt(3.6f);
    ASSERT_NE(waiting, nullptr);
    EXPECT_FALSE(waiting->isTouched);
    EXPECT_GT(waiting->transform()->position().y, LineY()) << "it stops before the line";
    const float stopped = Clock();
    Frames(30);
    EXPECT_FLOAT_EQ(Clock(), stopped);
    EXPECT_EQ(gc->gameState, GameState::PAUSE_TUTORIAL);

    TapAway();
    Frames(2);
    EXPECT_TRUE(waiting->isTouched);
    EXPECT_EQ(gc->gameState, GameState::PLAYING) << "the tap starts the song again";
    EXPECT_EQ(Judged(), 2);
    EXPECT_EQ(gc->missCount, 0);
    EXPECT_FLOAT_EQ(gc->healthBar->currentHealth, health) << "hits heal nothing";

    ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "GameResult"; }, 900));
    EXPECT_EQ(DataTransaction::Instance()->coinBonus, GameConfig::NUM_COIN_BONUS_END_SONG_CHARACTER_TEST)
        << "a song without coins of its own pays the mode's";
}

TEST_F(CharacterTestPlayTest, ANoteThatPassesUnhitStopsTheSongAndCostsNothing) {
    FixtureSong song;
    song.notes = {{2000, 0}};
    StartCharacterTest(song);
    ASSERT_TRUE(RunUntilPlaying());
    CharacterTestSimulatorGameController* gc = Test();
    ASSERT_NE(gc, nullptr);
    const float health = gc->healthBar->currentHealth;
    gc->combo = 4;
    gc->MissNote(0, 3, "");
    EXPECT_EQ(gc->gameState, GameState::PAUSE_TUTORIAL);
    EXPECT_FALSE(gc->musicController->IsClockRunning());
    EXPECT_EQ(gc->combo, 0);
    EXPECT_EQ(gc->missCount, 0);
    EXPECT_FLOAT_EQ(gc->healthBar->currentHealth, health);
    // A player pause from the wait is a real pause.
    gc->PauseGame();
    EXPECT_EQ(gc->gameState, GameState::PAUSE);
}

TEST_F(CharacterTestPlayTest, ASecondFingerTakesTheNextNoteWhileTheFirstHoldsALongOne) {
    FixtureSong song;
    song.notes = {{2000, 0, 1500}, {2600, 1}};
    song.seconds = 8;
    StartCharacterTest(song);
    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_TRUE(RunUntil([this] { return BoxAt(2.0f) && BoxAt(2.6f); }, 600));
    BoxBase* hold = BoxAt(2.0f);
    BoxBase* next = BoxAt(2.6f);
    auto script = std::make_shared<engine::input::ScriptedInput>();
    using When = engine::input::ScriptedInput::When;
    script->Down(When::Frame(1), 7, {60, 1250});
    script->Down(When::Frame(3), 8, {900, 1250});
    script->Up(When::Frame(6), 8);
    script->Up(When::Frame(8), 7);
    script->Play();
    Frames(2);
    EXPECT_TRUE(hold->isTouched);
    EXPECT_EQ(hold->touchIndex, 0);
    EXPECT_FALSE(next->isTouched);
    Frames(2);
    EXPECT_TRUE(next->isTouched) << "the held note carries the first finger";
    EXPECT_EQ(next->touchIndex, 1);
    EXPECT_FALSE(hold->IsTouchEnd()) << "still held by the first finger";
}

TEST_F(CharacterTestPlayTest, ACharacterWithoutASampledVoiceSingsTouchedNotesWithItsLaneClips) {
    FixtureSong song;
    song.notes = {{1000, 2}, {2000, 0}};
    StartCharacterTest(song, 4);
    ASSERT_TRUE(RunUntilPlaying());
    CharacterTestSimulatorGameController* gc = Test();
    ASSERT_NE(gc, nullptr);
    ASSERT_EQ(gc->currentCharacter.characterID, "sun");
    EXPECT_EQ(gc->character.Get(), nullptr) << "no sampled voice";
    PianoSoundController* voices = PianoSoundController::Instance();
    ASSERT_EQ(voices->customInstruments.size(), 4u);
    for (int lane = 0; lane < 4; ++lane) {
        ASSERT_NE(voices->customInstruments[lane], nullptr) << lane;
        EXPECT_EQ(voices->customInstruments[lane]->Name(), "sun_voice_lane" + std::to_string(lane));
    }
    EXPECT_EQ(voices->InstOffsets, (std::vector<int>{60, 62, 64, 65})) << "the packaged common roots";
    const auto sounding = [voices] {
        std::vector<engine::audio::AudioClipPtr> clips;
        for (engine::GameObject* voice : voices->ActiveVoices())
            clips.push_back(voice->GetComponent<PianoVoice>()->source().Clip());
        return clips;
    };
    ASSERT_TRUE(sounding().empty());

    ASSERT_TRUE(RunUntil([this] { return BoxAt(1.0f) != nullptr; }, 600));
    TapAway();
    Frames(2);
    EXPECT_EQ(sounding(), std::vector<engine::audio::AudioClipPtr>{voices->customInstruments[2]})
        << "the note of lane 2 sings with lane 2's clip";
    ASSERT_TRUE(RunUntil([this] { return BoxAt(2.0f) != nullptr; }, 600));
    TapAway();
    Frames(2);
    EXPECT_EQ(sounding().back(), voices->customInstruments[0]);
    gc->PauseGame();
    EXPECT_TRUE(voices->ActiveVoices().empty()) << "a pause silences the voices";

    // The player outlives the scene: a second test starts from the character's four clips again.
    StartCharacterTest(song, 4);
    ASSERT_TRUE(RunUntilPlaying());
    EXPECT_EQ(PianoSoundController::Instance()->customInstruments.size(), 4u);
}

// A pause stops every voice, but the stopped notes' releases are still counting: the voice of a
// long note, taken again after the pause, must keep singing its new note through the old release.
TEST_F(CharacterTestPlayTest, AVoiceTakenAgainAfterAPauseIsNotFadedByTheStoppedNotesRelease) {
    FixtureSong song;
    song.notes = {{1000, 2, 6000}, {2000, 0},       {2300, 1},      {2600, 3},
                  {2900, 0, 3000}, {3300, 1, 3000}, {3700, 3, 3000}};
    song.seconds = 12.0;
    StartCharacterTest(song, 4);
    ASSERT_TRUE(RunUntilPlaying());
    GameController* gc = Controller();
    PianoSoundController* voices = PianoSoundController::Instance();
    const auto newest = [voices]() -> engine::GameObject* {
        const auto active = voices->ActiveVoices();
        return active.empty() ? nullptr : active.back();
    };
    ASSERT_TRUE(RunUntil([this] { return BoxAt(1.0f) != nullptr; }, 600));
    const float length = BoxAt(1.0f)->boxBaseData.length;

    ASSERT_GT(length, 2.5f);
    TapAway();
    Frames(2);
    engine::GameObject* longVoice = newest();
    ASSERT_NE(longVoice, nullptr);
    // The long note's release and fade, still counting through the pause and the count after it.
    const double releaseAt = engine::Time::time() + length + voices->minLength;

    PressKey(engine::input::KeyCode::Escape);
    Frames(2);
    ASSERT_EQ(gc->gameState, GameState::PAUSE);
    EXPECT_TRUE(voices->ActiveVoices().empty());
    PressKey(engine::input::KeyCode::Escape);
    ASSERT_TRUE(
        RunUntil([gc] { return gc->isPlaying() || gc->gameState == GameState::PAUSE_TUTORIAL; }, 600));

    // The song waits at its next note; the later notes are taken close to the old release, so that
    // the note singing on the old voice then is still held.
    Frames(60 * 2);
    // The pool hands voices out in turn: tap on until a new note sings on the long note's voice.
    const auto sounding = [voices](engine::GameObject* voice) {
        const auto active = voices->ActiveVoices();
        return std::find(active.begin(), active.end(), voice) != active.end();
    };
    for (int taps = 0; taps < 12 && !sounding(longVoice); ++taps) {
        TapAway();
        Frames(3);
    }
    ASSERT_TRUE(sounding(longVoice)) << "no later note took the stopped voice";
    ASSERT_LT(engine::Time::time(), releaseAt) << "the old release has already passed";
    const BoxBase* taker = nullptr; // the latest note taken
    for (const FixtureNote& n : song.notes)
        if (const BoxBase* box = BoxAt(n.ms / 1000.0f); box && box->isTouched) taker = box;
    ASSERT_NE(taker, nullptr);
    ASSERT_GT(engine::Time::time() + taker->boxBaseData.length, releaseAt + 0.2) << "the new note ends first";
    ASSERT_TRUE(RunUntil([&] { return engine::Time::time() > releaseAt + 0.1; }, 60 * 10));
    EXPECT_TRUE(sounding(longVoice)) << "the new note's voice went back to the pool";
    EXPECT_FLOAT_EQ(longVoice->GetComponent<PianoVoice>()->source().Volume(), 1.0f);
}

// The translator is a run-wide object: the engine must own it for the test's length.
class CharacterTestScoreLine : public testsupport::EngineTest {};

TEST_F(CharacterTestScoreLine, FiguresGoIntoTheAuthoredLine) {
    struct Case {
        int score;
        float speed, accuracy;
        const char* line;
    } cases[] = {
        {0, 1.0f, 100.0f, "Kites | Speed:x1\n Score:0 | Accuracy:100%"},
        {1234567, 1.25f, 98.5f, "Kites | Speed:x1.3\n Score:1,234,567 | Accuracy:98.5%"},
        {42, 0.8f, 0.0f, "Kites | Speed:x0.8\n Score:42 | Accuracy:0%"},
    };
    for (const Case& c : cases) {
        GameScoreInfo info;
        info.songName = "Kites";
        info.singer = "Rival";
        info.score = c.score;
        info.speedRate = c.speed;
        info.accuracy = c.accuracy;
        info.missCount = 3;
        info.isBotPlay = true;
        EXPECT_EQ(CharacterTestGameUI::FormatLine(info), c.line) << c.score;
    }
}

} // namespace
} // namespace game::test
