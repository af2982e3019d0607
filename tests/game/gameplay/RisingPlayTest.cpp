// Rising notes in the real "GameDownToUp" scene: notes come up to the line at the top on time,
// the line tests of a rising box, touches judged against the top line, the order of the boxes a
// touch finds, automatic play to the result, and leaving for mode select.

#include "GameSceneFixture.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/gameplay/DataTransaction.h"
#include "game/modes/noteup/DTUGameController.h"
#include "game/screens/PauseScreen.h"
#include "game/songs/LevelController.h"

#include <cmath>
#include <gtest/gtest.h>

namespace game::test {
namespace {

constexpr engine::input::KeyCode LANE_KEYS[] = {engine::input::KeyCode::D, engine::input::KeyCode::DownArrow,
                                                engine::input::KeyCode::J,
                                                engine::input::KeyCode::RightArrow};

class RisingPlayTest : public GameSceneTest {
protected:
    DTUGameController* Rising() const { return dynamic_cast<DTUGameController*>(Controller()); }

    // Steps until the box of the note at `seconds`, after the next frame's rise, lies within half
    // a frame's travel of `offset` above the top line (negative: below), then presses its lane's
    // key, which touches the bottom row's receptor, far from the line.
    bool KeyAtOffset(float seconds, float offset) {
        GameController* gc = Controller();
        const bool reached = RunUntil(
            [&] {
                BoxBase* box = BoxAt(seconds);
                if (!box || !gc->isPlaying()) return false;
                const float step = gc->boxSpeed * engine::Time::deltaTime();
                const float next = box->transform()->position().y + step - LineY();
                return std::fabs(next - offset) <= step * 0.5f + 1e-4f;
            },
            900);
        if (reached) PressKey(LANE_KEYS[BoxAt(seconds)->lane]);
        return reached;
    }
};

TEST_F(RisingPlayTest, AutomaticPlayHitsEveryRisingNoteOnTheTopLineAndReachesTheResult) {
    FixtureSong song;
    for (int i = 0; i < 6; ++i) song.notes.push_back({1000 + 500 * i, i % 4});
    song.seconds = 5.5;
    WriteSong(song);
    GameConfig::IS_AUTO_PLAY = true;
    StartSong(GameDifficulty::normal, GameMode::FreePlayNoteUp);
    EXPECT_EQ(ActiveScene(), "GameDownToUp");
    ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "GameResult"; }, 1200)) << ActiveScene();
    DataTransaction* result = DataTransaction::Instance();
    EXPECT_EQ(result->gameResult, GameResultType::WIN);
    EXPECT_EQ(result->perfectCount, 6);
    EXPECT_EQ(result->missCount, 0);
}

// W is 1 here (the base speed): PERFECT within 0.5 either side of the top line, then GOOD, COOL
// and BAD; beyond the exact band (1.2 away) only the lenient test finds the note.
TEST_F(RisingPlayTest, KeysAreJudgedByTheNotesDistanceFromTheTopLineOnEitherSide) {
    struct Row {
        float offset;
        Judgement expected;
    } const rows[] = {
        {0.0f, Judgement::PERFECT}, {0.45f, Judgement::PERFECT}, {-0.45f, Judgement::PERFECT},
        {0.62f, Judgement::GOOD},   {-0.62f, Judgement::GOOD},   {0.83f, Judgement::COOL},
        {-0.83f, Judgement::COOL},  {1.2f, Judgement::BAD},      {-1.2f, Judgement::BAD},
    };
    FixtureSong song;
    const int count = static_cast<int>(std::size(rows));
    for (int i = 0; i < count; ++i) song.notes.push_back({1000 + 700 * i, i % 4});
    song.seconds = 1.0 + 0.7 * count + 2.0;
    WriteSong(song);
    StartSong(GameDifficulty::normal, GameMode::FreePlayNoteUp);
    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_NE(Rising(), nullptr);
    ASSERT_FLOAT_EQ(Rising()->GetJudgementWindow(), 1.0f);
    for (int i = 0; i < count; ++i) {
        const float start = 1.0f + 0.7f * static_cast<float>(i);
        SCOPED_TRACE(testing::Message() << "row " << i << " offset " << rows[i].offset);
        ASSERT_TRUE(KeyAtOffset(start, rows[i].offset));
        Frames(1);
        BoxBase* box = BoxAt(start);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTouched);
        EXPECT_EQ(box->boxState, rows[i].expected);
    }
    EXPECT_EQ(Controller()->perfectCount, 3);
    EXPECT_EQ(Controller()->missCount, 0);
}

// The line events of a rising box: it reaches the line from below, and counts as missed only once
// its head is more than its reach plus the margin beyond the line; then it leaves over the exit.
TEST_F(RisingPlayTest, AnUnhitNoteIsMissedOnlyOnceItHasRisenBeyondItsTouchArea) {
    FixtureSong song;
    song.notes = {{1000, 2}};
    WriteSong(song);
    StartSong(GameDifficulty::normal, GameMode::FreePlayNoteUp);
    ASSERT_TRUE(RunUntilPlaying());
    DTUGameController* gc = Rising();
    ASSERT_NE(gc, nullptr);
    ASSERT_TRUE(RunUntil([this] { return BoxAt(1.0f) != nullptr; }, 600));
    BoxBase* box = BoxAt(1.0f);
    EXPECT_LT(box->transform()->position().y, LineY()) << "a rising note starts below its line";
    const float beyond = 0.8f + 1.5f; // t = max(h, 1.6 - h) = 0.8, m = 1.5 W
    float lastUnmissed = -100.0f;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (gc->missCount > 0) return true;
            lastUnmissed = box->transform()->position().y;
            EXPECT_EQ(box->isTriggerPerfect, lastUnmissed >= LineY());
            return false;
        },
        600));
    EXPECT_LE(lastUnmissed - beyond, LineY());
    EXPECT_GT(box->transform()->position().y - beyond, LineY());
    EXPECT_EQ(gc->missCount, 1);
    ASSERT_TRUE(RunUntil([&] { return !box->gameObject()->activeSelf(); }, 300)) << "it leaves over the exit";
    EXPECT_GE(box->transform()->position().y - box->sizeY, gc->bottom1Transform->transform()->position().y);
}

// Two notes of the same moment in neighbouring lanes, and a touch halfway between them: only the
// lenient test reaches both, at the same distance from the line; the older box is the one hit.
TEST_F(RisingPlayTest, ATouchBetweenTwoEqualNotesHitsTheOlderBox) {
    FixtureSong song;
    song.notes = {{1000, 1}, {1000, 2}};
    WriteSong(song);
    StartSong(GameDifficulty::normal, GameMode::FreePlayNoteUp);
    ASSERT_TRUE(RunUntilPlaying());
    DTUGameController* gc = Rising();
    ASSERT_NE(gc, nullptr);
    std::vector<BoxBase*> boxes;
    ASSERT_TRUE(RunUntil(
        [&] {
            boxes.clear();
            for (SceneObjectPool* pool : gc->BoxPools())
                for (const auto& handle : pool->activeObjects())
                    if (auto* b = handle ? handle->GetComponent<BoxBase>() : nullptr;
                        b && handle->activeInHierarchy())
                        boxes.push_back(b);
            const float step = gc->boxSpeed * engine::Time::deltaTime();
            return boxes.size() == 2 &&
                   std::fabs(boxes[0]->transform()->position().y + step - LineY()) <= step * 0.5f;
        },
        600));
    const float x = 0.5f * (gc->defaulBoxPos[1]->transform()->position().x +
                            gc->defaulBoxPos[2]->transform()->position().x);
    const engine::Vec3 screen = gc->mainCamera->WorldToScreenPoint({x, LineY(), 0});
    auto script = std::make_shared<engine::input::ScriptedInput>();
    using When = engine::input::ScriptedInput::When;
    script->Down(When::Frame(1), 3, {screen.x, screen.y});
    script->Up(When::Frame(2), 3);
    script->Play();
    Frames(2);
    BoxBase* older = boxes[0]->boxID < boxes[1]->boxID ? boxes[0] : boxes[1];
    BoxBase* newer = older == boxes[0] ? boxes[1] : boxes[0];
    EXPECT_TRUE(older->isTouched);
    EXPECT_FALSE(newer->isTouched);
}

// The pause menu's Exit leaves for mode select, even while an event's song list would be the way
// back in the falling-note game.
TEST_F(RisingPlayTest, LeavingFromThePauseMenuEndsOnModeSelectEvenWithAnEvent) {
    FixtureSong song;
    song.notes = {{1000, 0}};
    song.seconds = 4.0;
    WriteSong(song);
    LevelController::Instance()->eventId = SceneNames::SCENE_HOME;
    StartSong(GameDifficulty::normal, GameMode::FreePlayNoteUp);
    ASSERT_TRUE(RunUntilPlaying());
    PressKey(engine::input::KeyCode::Escape);
    Frames(2);
    ASSERT_EQ(Controller()->gameState, GameState::PAUSE);
    PauseScreen* pause = engine::FindObjectOfType<PauseScreen>();
    ASSERT_NE(pause, nullptr);
    pause->btnQuit->Press();
    const std::string modeSelect = SceneNames::SCENE_MODE_SELECT();
    EXPECT_TRUE(RunUntil([&] { return ActiveScene() == modeSelect; }, 300)) << ActiveScene();
    LevelController::Instance()->eventId.clear();
}

} // namespace
} // namespace game::test
