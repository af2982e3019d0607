// The duel game scene played: the chart's sides dealt to the two halves, each half's touches
// judged on its own line only, misses charged to their player, the stage's timeline events played
// without its note reactions, and the song's end handed to the duel result with the winner and a
// duel record.

#include "GameSceneFixture.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/DataTransaction.h"
#include "game/gameplay/events/EventHandler.h"
#include "game/modes/duel/TwoRallekGameController.h"
#include "game/songs/LevelController.h"

#include <cmath>
#include <gtest/gtest.h>

namespace game::test {
namespace {

int Judged(const SongHitStats& p) {
    return p.GetPerfectCount() + p.GetGoodCount() + p.GetCoolCount() + p.GetBadCount();
}

class DuelPlayTest : public GameSceneTest {
protected:
    void TearDown() override {
        LevelController::Instance()->isSelectPlayer1 = true;
        GameSceneTest::TearDown();
    }

    TwoRallekGameController* Duel() const { return dynamic_cast<TwoRallekGameController*>(Controller()); }

    // The box of the note at `seconds` on one half.
    BoxBase* BoxOn(bool top, float seconds) const {
        for (SceneObjectPool* pool : Duel()->BoxPools())
            for (const auto& handle : pool->activeObjects())
                if (auto* box = handle ? handle->GetComponent<BoxBase>() : nullptr;
                    box && handle->activeInHierarchy() && box->isNoteDownToUp == top &&
                    std::fabs(box->noteStartTime - seconds) < 1e-4f)
                    return box;
        return nullptr;
    }

    // A touch over a lane at a world height, down in the next frame and up in the one after.
    void TouchAt(int finger, int lane, float worldY) {
        TwoRallekGameController* gc = Duel();
        const float x = gc->defaulBoxPos[static_cast<std::size_t>(lane)]->transform()->position().x;
        const engine::Vec3 screen = gc->mainCamera->WorldToScreenPoint({x, worldY, 0});
        auto script = std::make_shared<engine::input::ScriptedInput>();
        using When = engine::input::ScriptedInput::When;
        script->Down(When::Frame(1), finger, {screen.x, screen.y});
        script->Up(When::Frame(2), finger);
        script->Play();
    }

    float Line(bool top) const { return Duel()->GetPerfectArea(top)->position().y; }

    // Steps until the box of the note at `seconds` is within a frame's travel of its line.
    bool RunUntilNearLine(bool top, float seconds) {
        return RunUntil(
            [&] {
                BoxBase* box = BoxOn(top, seconds);
                TwoRallekGameController* gc = Duel();
                return box && std::fabs(box->transform()->position().y - Line(top)) < gc->boxSpeed / 60.0f;
            },
            600);
    }
};

TEST_F(DuelPlayTest, EachHalfPlaysItsOwnSideAndTheSongEndsInTheDuelResult) {
    FixtureSong song;
    // One note of each side in the same lane at the same time, and a player note left alone.
    song.notes = {{2000, 1, 0, true}, {2000, 1, 0, false}, {3000, 2, 0, true}};
    WriteSong(song);
    StartSong(GameDifficulty::normal, GameMode::TwoRallek);
    ASSERT_TRUE(RunUntilPlaying());
    TwoRallekGameController* gc = Duel();
    ASSERT_NE(gc, nullptr);
    ASSERT_TRUE(gc->scoreBoard);
    EXPECT_EQ(gc->scoreBoard->GetPlayer1Score().GetPlayerName(), "Player 1");
    const float health = gc->healthBar->currentHealth;
    // The two lines mirror each other about the centre line.
    EXPECT_NEAR(Line(true), -Line(false), 1e-3f);
    EXPECT_LT(Line(false), 0.0f);

    ASSERT_TRUE(RunUntilNearLine(false, 2.0f));
    BoxBase* bottom = BoxOn(false, 2.0f);
    BoxBase* top = BoxOn(true, 2.0f);
    ASSERT_NE(bottom, nullptr);
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(bottom->isOpponent);
    EXPECT_TRUE(top->isOpponent);

    // A finger on the bottom half takes the bottom note only, though the top one is in its lane.
    TouchAt(0, 1, Line(false) - 0.5f);
    Frames(1);
    EXPECT_TRUE(bottom->isTouched);
    EXPECT_FALSE(top->isTouched);
    EXPECT_EQ(Judged(gc->scoreBoard->GetPlayer1Score()), 1);
    EXPECT_EQ(Judged(gc->scoreBoard->GetPlayer2Score()), 0);
    Frames(1);
    // The top player's tap, on the centre line itself, still belongs to the top half.
    TouchAt(1, 1, 0.0f);
    Frames(1);
    EXPECT_TRUE(top->isTouched);
    EXPECT_EQ(Judged(gc->scoreBoard->GetPlayer2Score()), 1);
    EXPECT_EQ(gc->scoreBoard->GetPlayer1Score().GetMissCount(), 0);

    // The note at 3 s goes by: a miss for the first player, nothing for the second.
    ASSERT_TRUE(RunUntil([&] { return gc->scoreBoard->GetPlayer1Score().GetMissCount() == 1; }, 300));
    EXPECT_EQ(gc->scoreBoard->GetPlayer2Score().GetMissCount(), 0);
    EXPECT_FLOAT_EQ(gc->healthBar->currentHealth, health);
    EXPECT_EQ(gc->GetMatchRecorder()->GetMatchGameMode(), GameMode::TwoRallek);

    ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "TwoRallekGameResult"; }, 900)) << ActiveScene();
    const DataTransaction* hand = DataTransaction::Instance();
    ASSERT_TRUE(hand->twoRallekGamePlay);
    const TwoRallekScoreBoard& board = *hand->twoRallekGamePlay;
    const int a = board.GetPlayer1Score().GetScore(), b = board.GetPlayer2Score().GetScore();
    EXPECT_EQ(board.GetWinner(), a == b  ? DuelOutcome::Draw
                                 : a > b ? DuelOutcome::FirstPlayerWin
                                         : DuelOutcome::SecondPlayerWin);
}

TEST_F(DuelPlayTest, TheStagesTimelineEventsPlayButItsTouchedAndMissedNoteReactionsDoNot) {
    FixtureSong song;
    song.notes = {{2000, 1, 0, true}, {2500, 2, 0, false}};
    song.seconds = 4.0;
    song.stageComponents = R"({"type":"DataEventHandler","eventJsonV2":"events/duel","listNoteEvents":[
  {"noteID":-1,"noteTag":"Set Cam Zoom-2-0","eventName":"Set Cam Zoom","eventType":2,"mustHitSection":true,
   "eventData1":"2","eventData2":"0"},
  {"noteID":-2,"noteTag":"","eventName":"Set Cam Zoom","eventType":1,"mustHitSection":true,
   "eventData1":"3","eventData2":"0"},
  {"noteID":-2,"noteTag":"","eventName":"Set Cam Zoom","eventType":3,"mustHitSection":true,
   "eventData1":"3","eventData2":"0"}]})";
    song.files = {{"events/duel", R"({"song":{"events":[[1000,[["Set Cam Zoom","2","0"]]]]}})"}};
    WriteSong(song);
    StartSong(GameDifficulty::normal, GameMode::TwoRallek);
    ASSERT_TRUE(RunUntilPlaying());
    TwoRallekGameController* gc = Duel();
    ASSERT_NE(gc, nullptr);
    const auto* events = Qiv::EventHandler::ins.Get();
    ASSERT_NE(events, nullptr);
    ASSERT_EQ(events->noteEvents.size(), 3u) << "the stage's items stay with the duel";
    EXPECT_EQ(events->noteEvents[0].eventType, ChartEventType::DATA_MUSIC_TRIGGER);
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(events->noteEvents[i].eventType, ChartEventType::NONE) << i;
        EXPECT_TRUE(events->noteEvents[i].ignoreGenerateNote) << i;
    }
    const float base = gc->baseMapScale;
    ASSERT_TRUE(RunUntil([gc] { return gc->musicController->GetCurrentTimePlay() > 1.1f; }, 600));
    EXPECT_NEAR(gc->mapData->transform()->localScale().x, 2.0f * base, 1e-4f) << "the zoom at 1 s";
    // The player's note goes by untouched: a missed-note reaction would zoom to 3.
    ASSERT_TRUE(RunUntil([gc] { return gc->scoreBoard->GetPlayer1Score().GetMissCount() == 1; }, 300));
    Frames(2);
    EXPECT_NEAR(gc->mapData->transform()->localScale().x, 2.0f * base, 1e-4f);
}

TEST_F(DuelPlayTest, WithTheOtherChoiceThePlayerSideIsOnTopAndItsPlayerIsPlayer2) {
    LevelController::Instance()->isSelectPlayer1 = false;
    FixtureSong song;
    song.notes = {{2000, 0, 0, true}, {2000, 3, 0, false}};
    WriteSong(song);
    StartSong(GameDifficulty::normal, GameMode::TwoRallek);
    ASSERT_TRUE(RunUntilPlaying());
    TwoRallekGameController* gc = Duel();
    ASSERT_NE(gc, nullptr);
    EXPECT_EQ(gc->scoreBoard->GetPlayer1Score().GetPlayerName(), "Player 2");
    EXPECT_EQ(gc->scoreBoard->GetPlayer1Score().GetShortName(), "P2");
    EXPECT_EQ(gc->scoreBoard->GetPlayer2Score().GetShortName(), "P1");
    ASSERT_TRUE(RunUntilNearLine(true, 2.0f));
    ASSERT_NE(BoxOn(true, 2.0f), nullptr);
    EXPECT_FALSE(BoxOn(true, 2.0f)->isOpponent);
    // The top half's tap scores for the first player (the chart's player side).
    TouchAt(2, 0, Line(true) + 0.3f);
    Frames(1);
    EXPECT_EQ(Judged(gc->scoreBoard->GetPlayer1Score()), 1);
    EXPECT_EQ(Judged(gc->scoreBoard->GetPlayer2Score()), 0);
}

TEST_F(DuelPlayTest, AHoldOnTheTopHalfReachesItsLineWithAShortNoteOfTheSameTime) {
    FixtureSong song;
    song.notes = {{2000, 0, 0, false}, {2000, 3, 1000, false}};
    WriteSong(song);
    StartSong(GameDifficulty::normal, GameMode::TwoRallek);
    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_TRUE(RunUntil(
        [&] {
            int found = 0;
            for (SceneObjectPool* pool : Duel()->BoxPools())
                for (const auto& handle : pool->activeObjects())
                    if (auto* box = handle ? handle->GetComponent<BoxBase>() : nullptr;
                        box && box->isNoteDownToUp)
                        ++found;
            return found == 2;
        },
        300));
    BoxBase *tap = nullptr, *hold = nullptr;
    for (SceneObjectPool* pool : Duel()->BoxPools())
        for (const auto& handle : pool->activeObjects())
            if (auto* box = handle ? handle->GetComponent<BoxBase>() : nullptr; box && box->isNoteDownToUp)
                (box->IsLongNote() ? hold : tap) = box;
    ASSERT_NE(tap, nullptr);
    ASSERT_NE(hold, nullptr);
    // Both heads stand at the height of their common time.
    EXPECT_NEAR(hold->transform()->position().y, tap->transform()->position().y, 1e-3f);
}

TEST_F(DuelPlayTest, TheSingersStandBelowTheScoreBarOnTheCentreLine) {
    FixtureSong song;
    song.notes = {{1000, 0}, {1500, 1, 0, false}};
    // The packaged hero's sheet, 4 units tall: standing where the stage puts it, it reaches over
    // the centre line.
    song.singerArt = R"({"type":"SpriteRenderer","sprite":"sprites/characters/hero.xml#idle"})";
    WriteSong(song);
    StartSong(GameDifficulty::normal, GameMode::TwoRallek);
    ASSERT_TRUE(RunUntilPlaying());
    TwoRallekGameController* gc = Duel();
    float bandBottom = 1e9f;
    for (auto* rect : gc->healthBar->gameObject()->GetComponentsInChildren<engine::ui::RectTransform>())
        bandBottom = std::min(bandBottom, rect->GetScreenRect().y);
    ASSERT_LT(bandBottom, 1e9f);
    int singers = 0;
    for (Singer* singer : {gc->mapData->myPlayer.Get(), gc->mapData->opPlayer.Get()}) {
        ASSERT_TRUE(singer);
        auto* art = singer->gameObject()->GetComponentInChildren<engine::gfx::SpriteRenderer>();
        ASSERT_TRUE(art && art->sprite);
        const engine::Rect drawn = art->bounds();
        const float top = gc->mainCamera->WorldToScreenPoint({0, drawn.y + drawn.height, 0}).y;
        EXPECT_LT(top, bandBottom) << singer->gameObject()->name;
        const float bottom = gc->mainCamera->WorldToScreenPoint({0, drawn.y, 0}).y;
        EXPECT_GT(bottom, 0.0f) << "still on the screen";
        ++singers;
    }
    EXPECT_EQ(singers, 2);
}

} // namespace
} // namespace game::test
