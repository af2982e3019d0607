// The word puzzle over the real "Game" scene: a stage carries it, its director's clip starts it,
// and its tiles are answered with touches.

#include "GameSceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/modes/textgame/TextGameController.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace game::test {
namespace {

// Each test calls StartPuzzle first, then answers with TapTile or lets time run with Wait, and
// reads the result from outcomes.
class TextPuzzleTest : public GameSceneTest {
protected:
    // Plays a stage whose puzzle draws from `pool` (dataConfig JSON) and is started 1 s into the
    // song with `seconds` as its level; steps until the puzzle shows.
    void StartPuzzle(const std::string& pool, int seconds, const std::string& more = "") {
        FixtureSong song;
        // Longer than the longest wait below, so the song doesn't end while a puzzle is being
        // watched.
        song.seconds = 30.0;
        song.stageChildren =
            R"({"name":"TextGame","components":[{"type":"TextGameController","dataConfig":)" + pool +
            R"(,"missingAlphaBet":"sprites/letters/test.xml")" + more + "}]}";
        // The clip passes the level as its int, and the level decides which dataConfig entries may
        // be drawn.
        AddStageDirector(song, R"({"time":0,"function":"ShowTextGameController","int":)" +
                                   std::to_string(seconds) + "}");
        WriteSong(song);
        // Frames of 100 x 120 pixels, "B" half as wide; no "Z"; the question mark's own name.
        std::filesystem::create_directories(base_ / "packaged/sprites/letters");
        // The unnamed stream closes at the end of this statement, so the atlas is complete on disk
        // before StartSong.
        std::ofstream(base_ / "packaged/sprites/letters/test.xml")
            << R"(<TextureAtlas imagePath="none.png">)"
            << R"(<SubTexture name="A_0" x="0" y="0" width="100" height="120"/>)"
            << R"(<SubTexture name="A_1" x="100" y="0" width="100" height="120"/>)"
            << R"(<SubTexture name="B_0" x="200" y="0" width="50" height="120"/>)"
            << R"(<SubTexture name="O_0" x="300" y="0" width="100" height="120"/>)"
            << R"(<SubTexture name="T_0" x="400" y="0" width="100" height="120"/>)"
            << R"(<SubTexture name="1QUESTION_0" x="500" y="0" width="60" height="120"/>)"
            << "</TextureAtlas>";
        StartSong();
        // Puzzle() is null until the stage has made its controller, so it is tested before
        // IsRunning.
        ASSERT_TRUE(RunUntil([] { return Puzzle() && Puzzle()->IsRunning(); }, 1200));
        // The signals can be connected only now that the controller exists, so anything fired
        // before the puzzle runs isn't counted.
        for (auto* signal : {&Puzzle()->onCompleteText, &Puzzle()->onOutOfTime, &Puzzle()->onWrongText,
                             &Puzzle()->onTrueText, &Puzzle()->onClose}) {
            const std::string name = signal == &Puzzle()->onCompleteText ? "complete"
                                     : signal == &Puzzle()->onOutOfTime  ? "timeout"
                                     : signal == &Puzzle()->onWrongText  ? "wrong"
                                     : signal == &Puzzle()->onTrueText   ? "true"
                                                                         : "close";
            // The name is captured by value because it lives for one turn of the loop, while the
            // handler runs much later.
            signal->Connect([this, name] { ++outcomes[name]; });
        }
    }
    static TextGameController* Puzzle() { return TextGameController::Instance.Get(); }
    // Touches the shown tile of a letter.
    void TapTile(char letter) {
        // Tiles are found by letter, so in a word like TOOT both T tiles share one name and the
        // test doesn't choose between them.
        engine::GameObject* tile = engine::GameObject::Find(std::string("TextTile_") + letter);
        // A failed ASSERT leaves only this helper, not the calling test, which goes on to its own
        // checks.
        ASSERT_NE(tile, nullptr) << "no tile " << letter;
        ASSERT_TRUE(Click(tile));
        Frames(3);
    }
    // Steps `seconds` of the run's clock.
    void Wait(float seconds) { Frames(static_cast<int>(seconds * 60)); }
    float SlotWidth(int i) const {
        return engine::ui::RectTransform::Ensure(
                   Puzzle()->missingTextList[static_cast<std::size_t>(i)]->gameObject())
            ->sizeDelta()
            .x;
    }
    // A key appears only when its signal fires, so comparing the whole map also proves that the
    // signals left out stayed silent. Reading with [] adds a missing key as 0.
    std::map<std::string, int> outcomes;
};

TEST_F(TextPuzzleTest, TilesTappedInOrderSolveItEitherTileOfARepeatedLetterCountsAndItEndsOnce) {
    // The entry's time equals the level, 10, which is still within it; as the sole entry it is
    // certain to be drawn.
    StartPuzzle(R"([{"time":10,"percent":1,"listText":["TOOT"]}])", 10);
    EXPECT_EQ(Puzzle()->CurrentText(), "TOOT");
    EXPECT_EQ(Puzzle()->TimeLimit(), 10);
    for (char c : std::string("TOOT")) TapTile(c);
    EXPECT_FALSE(Puzzle()->IsRunning());
    EXPECT_FALSE(Puzzle()->panel->activeSelf());
    Wait(12); // past the time limit
    // One "true" for each of the four letters, the last one included, and no "timeout" although
    // the limit has passed.
    EXPECT_EQ(outcomes, (std::map<std::string, int>{{"true", 4}, {"close", 1}, {"complete", 1}}));
}

TEST_F(TextPuzzleTest, AWrongTileEndsItAtOnceAndTheCountdownNeverAnswersAfterwards) {
    StartPuzzle(R"([{"time":10,"percent":1,"listText":["BOAT"]}])", 10);
    TapTile('B');
    // A is in BOAT, but O is due after B: the order counts, not just the letter.
    TapTile('A');
    EXPECT_FALSE(Puzzle()->IsRunning());
    // Outlasts the 10 s limit, so a countdown still running would add a "timeout" here.
    Wait(12);
    EXPECT_EQ(outcomes, (std::map<std::string, int>{{"true", 1}, {"wrong", 1}, {"close", 1}}));
}

TEST_F(TextPuzzleTest, TheCountdownEndsAnUnansweredPuzzleOnce) {
    StartPuzzle(R"([{"time":3,"percent":1,"listText":["TO"]}])", 3);
    Wait(2.5f);
    EXPECT_TRUE(Puzzle()->IsRunning());
    // 2.5 s and 2 s make 4.5 s, well past the limit of 3 s.
    Wait(2.0f);
    EXPECT_EQ(outcomes, (std::map<std::string, int>{{"timeout", 1}, {"close", 1}}));
}

TEST_F(TextPuzzleTest, APauseHoldsTheCountdown) {
    StartPuzzle(R"([{"time":3,"percent":1,"listText":["TO"]}])", 3);
    Wait(1.0f);
    PressKey(engine::input::KeyCode::Escape);
    ASSERT_TRUE(RunUntil([this] { return Controller()->gameState == GameState::PAUSE; }, 30));
    // With the 1 s already played this is 6 s, twice the limit, so a countdown that ignored the
    // pause would have ended the puzzle.
    Wait(5.0f);
    EXPECT_TRUE(Puzzle()->IsRunning()) << "the pause took the puzzle's time";
    PressKey(engine::input::KeyCode::Escape);
    ASSERT_TRUE(RunUntil([this] { return Controller()->isPlaying(); }, 600));
    // About 2 s were left at the pause, so 3 s more is enough to run out.
    Wait(3.0f);
    EXPECT_EQ(outcomes["timeout"], 1) << "the rest of the time runs after the pause";
}

TEST_F(TextPuzzleTest,
       SpacesGoTheQuestionMarkHasItsFramesALetterWithoutFramesKeepsItsSlotAndTheTextFitsTheTiles) {
    // Without its space the text is B?ZABBA, seven letters: they would fit the eight slots, but
    // the four tiles set the cut.
    StartPuzzle(R"([{"time":10,"percent":1,"listText":["B ?ZABBA"]}])", 10,
                R"(,"slotCount":8,"tileCount":4)");
    EXPECT_EQ(Puzzle()->CurrentText(), "B?ZA") << "no spaces, cut to the four tiles";
    // A slot takes its frame's width scaled from 120 high to 74: 50 gives about 30.8, and 60 gives
    // 37.
    EXPECT_FLOAT_EQ(SlotWidth(0), 50.0f * 74 / 120);
    EXPECT_FLOAT_EQ(SlotWidth(1), 60.0f * 74 / 120);
    EXPECT_FLOAT_EQ(SlotWidth(2), 62.0f) << "no frames: the slot keeps its size";
    EXPECT_EQ(Puzzle()->missingTextList[1]->spriteList.size(), 1u);
    EXPECT_EQ(Puzzle()->missingTextList[1]->spriteList[0].name, "1QUESTION_0");
    // The letter A has two frames in the atlas, A_0 and A_1, and both reach the slot.
    EXPECT_EQ(Puzzle()->missingTextList[3]->spriteList.size(), 2u);
    // Z has no frames, yet its tile must still be there to tap, or the word couldn't be finished.
    for (char c : std::string("B?ZA")) TapTile(c);
    EXPECT_EQ(outcomes["complete"], 1) << "won after the letters there are tiles for";
}

TEST_F(TextPuzzleTest, TheDrawKeepsEntriesUpToTheLevelByWeightSkipsEmptyOnesAndFallsBackToHaha) {
    // The sole entry needs level 20 and the level is 10, so the draw has nothing to pick from.
    StartPuzzle(R"([{"time":20,"percent":1,"listText":["LONG"]}])", 10);
    EXPECT_EQ(Puzzle()->CurrentText(), "HAHA") << "nothing at or under 10 s";
    EXPECT_EQ(Puzzle()->TimeLimit(), 12);

    TextGameController& puzzle = *Puzzle();
    // At level 9 the entry for 20 is out and the one for 9 has no words, whatever its weight. That
    // leaves weights 1 and 3, and the limit 8.9 is read back as the whole number 8.
    puzzle.dataConfig = {{5, 1, {"ONE"}}, {8.9f, 3, {"THREE"}}, {9, 50, {}}, {20, 100, {"LATE"}}};
    std::map<std::string, int> drawn;
    for (int i = 0; i < 4000; ++i) {
        puzzle.RandomText(9);
        ++drawn[puzzle.CurrentText() + "/" + std::to_string(puzzle.TimeLimit())];
    }
    EXPECT_EQ(drawn.size(), 2u) << "the empty entry is never drawn, the later one is filtered out";
    // 4000 draws give about 3000 to 1000. Chance moves that ratio by roughly 0.1, so a tolerance
    // of 0.4 rarely fails by luck yet still tells 3 from equal weights.
    EXPECT_NEAR(drawn["THREE/8"] / static_cast<double>(drawn["ONE/5"]), 3.0, 0.4);
}

} // namespace
} // namespace game::test
