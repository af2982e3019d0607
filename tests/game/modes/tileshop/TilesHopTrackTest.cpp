// The tile-hop track on the scene's own pieces (the kit that builds "TilesHopGame" over a controller
// that never wakes), fed by the mode's music controller from a chart text read by the tile-hop
// loader: what a reset builds, which notes become platforms, how a landing scores, how a fall costs
// health, the speed from the chart, and the ball's hop.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gfx/PerspectiveCamera.h"
#include "engine/gfx/WorldQuad.h"
#include "engine/input/ScriptedInput.h"
#include "engine/phys/Physics3D.h"
#include "game/core/config/GameConfig.h"
#include "game/gameplay/HealthBar.h"
#include "game/gameplay/ScoreMultiplierState.h"
#include "game/modes/tileshop/LevelGenerator.h"
#include "game/modes/tileshop/Platform.h"
#include "game/modes/tileshop/Player.h"
#include "game/modes/tileshop/TilesHopGameController.h"
#include "game/modes/tileshop/TilesHopGameManager.h"
#include "game/modes/tileshop/TilesHopMusicController.h"
#include "game/presentation/Judgement.h"
#include "game/scenes/TilesHopGameScene.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace game::TilesHop {
namespace {

// A long-form chart: `notes` are [ms, lane, length ms] of the player's side, `opponent` of the
// other side.
std::string Chart(const std::string& notes, const std::string& opponent = "", float speed = 1.0f) {
    return R"({"song":{"song":"T","bpm":120,"speed":)" + std::to_string(speed) +
           R"(,"notes":[{"mustHitSection":true,"sectionNotes":[)" + notes +
           R"(]},{"mustHitSection":false,"sectionNotes":[)" + opponent + "]}]}}";
}

class TilesHopTrackTest : public testsupport::EngineTest {
protected:
    void Build(const std::string& chartText) {
        engine::GameObject* holder = engine::GameObject::Create("GameController");
        holder->SetActive(false);
        gc = holder->AddComponent<TilesHopGameController>();
        music = engine::GameObject::Create("MusicController")->AddComponent<TilesHopMusicController>();
        auto chart = std::make_shared<TilesHopLevelData>();
        if (chartText.find("sectionNotes") != std::string::npos)
            ASSERT_TRUE(chart->LoadV2(chartText).has_value());
        else
            ASSERT_TRUE(chart->LoadCompact(chartText));
        music->levelData = chart;
        music->resetData();
        gc->musicController = music;
        gc->isMustHit = true;
        bar = engine::GameObject::Create("HealthBar")->AddComponent<HealthBar>();
        bar->SetMaxHealth(10);
        bar->SetPlayerHealth(5);
        gc->healthBar = bar;
        gc->damageReceivedWhenMissNote = 1;
        TilesHopSceneKit().extend(*gc);
        generator = gc->manager->levelGenerator.Get();
        ball = gc->player.Get();
    }
    void TearDown() override {
        GameConfig::IS_AUTO_PLAY = false;
        ScoreMultiplierState::ResetMultipliers();
        EngineTest::TearDown();
    }
    std::vector<SectionNoteData>& Notes() { return music->TilesData()->listNotesData; }
    // The ball's hop to its target, landing at `offset` from the target's centre line.
    void HopTo(float offset) {
        ball->isMoving = true;
        gc->gameState = GameState::PLAYING;
        for (int frame = 0; frame < 600 && ball->landings + ball->falls == hops; ++frame) {
            if (engine::GameObject* target = ball->targetPlatform.Get())
                ball->lateralOffset = target->transform()->position().x + offset;
            Frames(1);
        }
        ++hops;
    }

    TilesHopGameController* gc = nullptr;
    TilesHopMusicController* music = nullptr;
    LevelGenerator* generator = nullptr;
    Player* ball = nullptr;
    HealthBar* bar = nullptr;
    int hops = 0;
};

TEST_F(TilesHopTrackTest, AResetStartsInTheCentreWithoutANoteAndSkipsNotesTooCloseToTheLast) {
    // 1.00 s, then 1.14 s (0.14 after: no platform, and taken), then 1.30 s.
    Build(Chart("[1000,0,0],[1140,1,0],[1300,3,0],[2000,2,0],[2500,1,0],[3000,0,0],[3500,3,0],[4000,2,0]"));
    gc->manager->InitGame();
    ASSERT_EQ(generator->activePlatforms.size(), 7u);
    Platform* first = generator->PlatformAt(0);
    EXPECT_EQ(first->currentLane, 2);
    EXPECT_EQ(first->noteData, nullptr);
    EXPECT_FALSE(first->sprite->enabled());
    EXPECT_FLOAT_EQ(generator->PlatformAt(1)->timePlay, 1.0f);
    EXPECT_FLOAT_EQ(generator->PlatformAt(2)->timePlay, 1.3f);
    EXPECT_TRUE(Notes()[1].isTaken) << "the skipped note is not handed out again";
    // z = (t - now + 0.2) x speed + ball z, with the song at 0 and the ball at 0.
    EXPECT_NEAR(generator->PlatformAt(1)->transform()->position().z, 1.2f * ball->SpeedMoving, 1e-3f);
}

TEST_F(TilesHopTrackTest, ASideWithFewerThanThreeNotesIsToppedUpWithPlatformsThatShowNoOldIcon) {
    Build(Chart("[1000,3,0]"));
    gc->manager->InitGame();
    ASSERT_GE(generator->activePlatforms.size(), 3u);
    Platform* extra = generator->PlatformAt(2);
    EXPECT_EQ(extra->noteData, nullptr);
    EXPECT_FALSE(extra->sprite->enabled());
    // The ball hops on through them: each landing scores as usual, none needs a note.
    GameConfig::IS_AUTO_PLAY = true;
    ball->SpeedMoving = 200.0f; // note-less platforms stand 30 s apart
    HopTo(0);                   // onto the note
    HopTo(0);                   // onto the first platform without one
    EXPECT_EQ(ball->landings, 2);
    EXPECT_EQ(gc->perfectCount, 2);
    // A platform taken again from the pool after carrying a note shows no icon.
    for (int i = 0; i < 6; ++i) generator->GetNextPlatform();
    for (const auto& p : generator->activePlatforms) {
        if (!p->noteData) {
            EXPECT_FALSE(p->sprite->enabled());
        }
    }
}

TEST_F(TilesHopTrackTest, TheLandingDistanceFromTheCentreIsTheJudgement) {
    struct Case {
        float distance;
        Judgement judgement;
    } const cases[] = {{0.6f, Judgement::PERFECT},
                       {0.8f, Judgement::GOOD},
                       {1.2f, Judgement::COOL},
                       {1.21f, Judgement::BAD}};
    for (const Case& c : cases)
        EXPECT_EQ(TilesHopGameManager::JudgeDistance(c.distance), c.judgement) << c.distance;

    Build(Chart("[1000,0,0],[2000,1,0],[3000,2,0],[4000,3,0],[5000,0,0],[6000,1,0],[7000,2,0]"));
    gc->manager->InitGame();
    // The landing is measured from 0.3 over the centre: sideways offsets of sqrt(d^2 - 0.09).
    const float offsets[] = {std::sqrt(0.6f * 0.6f - 0.09f) - 0.02f, std::sqrt(0.7f * 0.7f - 0.09f),
                             std::sqrt(1.0f - 0.09f), std::sqrt(1.3f * 1.3f - 0.09f)};
    for (float offset : offsets) {
        Platform* target = generator->PlatformAt(1);
        const int perfectsBefore = target->perfectCount;
        HopTo(offset);
        EXPECT_EQ(target->hitCount, 1) << offset;
        EXPECT_EQ(target->perfectCount - perfectsBefore, offset < 0.55f ? 1 : 0) << offset;
    }
    EXPECT_EQ(gc->perfectCount + gc->goodCount + gc->coolCount + gc->badCount, 4);
    EXPECT_EQ(gc->goodCount, 1);
    EXPECT_EQ(gc->coolCount, 1);
    EXPECT_EQ(gc->badCount, 1);
    EXPECT_EQ(gc->missCount, 0);
}

TEST_F(TilesHopTrackTest, AFallCostsHealthAndAMissUnlessGhostTapping) {
    Build(Chart("[1000,0,0],[2000,1,0],[3000,2,0],[4000,3,0],[5000,0,0],[6000,1,0],[7000,2,0]"));
    gc->manager->InitGame();
    Platform* plate = generator->PlateAt(1);
    HopTo(3.0f);
    EXPECT_EQ(ball->falls, 1);
    EXPECT_EQ(gc->missCount, 1);
    EXPECT_FLOAT_EQ(bar->currentHealth, 4.0f);
    EXPECT_GT(plate->FailTimeLeft() + 1.0f, 1.0f) << "the plate under the missed platform flashes";
    ScoreMultiplierState::isGhostTapBoost = true;
    gc->combo = 3;
    HopTo(3.0f);
    EXPECT_EQ(ball->falls, 2);
    EXPECT_EQ(gc->missCount, 1);
    EXPECT_EQ(gc->combo, 3);
    EXPECT_FLOAT_EQ(bar->currentHealth, 4.0f);
}

TEST_F(TilesHopTrackTest, TheSpeedComesFromTheChartAndNeverStopsTheBall) {
    Build(Chart("[1000,0,0],[2000,1,0]", "", 1.4f));
    ball->ChangeSpeed();
    EXPECT_NEAR(ball->SpeedMoving, 17.5f, 1e-3f);
    // A compact chart's speed offset is taken as written: this one would stop the ball.
    Build(
        R"({"bpm":120,"speed_offset":-16,"track_1":[{"notes":[[{"note_id":0,"start_time":1,"mustHitSection":true},
        {"note_id":1,"start_time":2,"mustHitSection":true},{"note_id":2,"start_time":3,"mustHitSection":true}]]}]})");
    ball->ChangeSpeed();
    EXPECT_FLOAT_EQ(ball->SpeedMoving, TilesHopTuning::MIN_SPEED);
    gc->manager->InitGame();
    GameConfig::IS_AUTO_PLAY = true;
    HopTo(0);
    EXPECT_EQ(ball->landings, 1) << "a slow ball still reaches the platform";
}

TEST_F(TilesHopTrackTest, TwoPlatformsAtOneDepthEndTheHopAtOnce) {
    Build(Chart("[1000,0,0],[2000,1,0],[3000,2,0]"));
    gc->manager->InitGame();
    Platform* target = generator->PlatformAt(1);
    target->transform()->SetPosition({0, 0, generator->PlatformAt(0)->transform()->position().z});
    ball->SpeedMoving = 0.0f;
    GameConfig::IS_AUTO_PLAY = true;
    HopTo(0);
    EXPECT_EQ(ball->landings, 1);
    EXPECT_TRUE(std::isfinite(ball->hopProgress));
}

TEST_F(TilesHopTrackTest, HoldsOfMoreThanTwoStepsSingTheirStartAndEnd) {
    Build(Chart("[1000,0,400],[3000,1,600]"));
    int plain = 0, starts = 0, ends = 0, silent = 0;
    for (const SectionNoteData& note : Notes()) {
        const bool hold = note.length > 0.4f;
        if (!hold)
            ++plain;
        else if (!note.isHoldPiece)
            ++starts;
        else if (note.isLastHoldPiece)
            ++ends;
        else
            ++silent;
    }
    EXPECT_EQ(Notes().size(), 5u);
    EXPECT_EQ(plain, 2) << "the 0.4 s hold: two tiles sung plain";
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(silent, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(TilesHopTrackTest, NotesAreHandedOutOnceAndDueOpponentNotesOneAtATime) {
    Build(Chart("[1000,0,0],[2000,1,0]", "[500,2,0],[510,3,0]"));
    const SectionNoteData* peek = music->GetNextNoteTemp(true);
    ASSERT_NE(peek, nullptr);
    EXPECT_EQ(music->GetNextNoteTemp(true), peek) << "a peek takes nothing";
    EXPECT_EQ(music->GetNextNote(true), peek);
    EXPECT_NE(music->GetNextNoteTemp(true), peek);
    SectionNoteData* first = music->GetOpNoteByTime(1.0f, true);
    SectionNoteData* second = music->GetOpNoteByTime(1.0f, true);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_LT(first->time, second->time);
    EXPECT_EQ(music->GetOpNoteByTime(1.0f, true), nullptr);
    // Skipping marks every earlier note of both sides taken.
    music->resetData();
    music->SkipNoteToTime(1.5f);
    EXPECT_EQ(music->GetOpNoteByTime(9.0f, true), nullptr);
    EXPECT_FLOAT_EQ(music->GetNextNote(true)->time, 2.0f);
}

TEST_F(TilesHopTrackTest, WideGapsJumpThreeOrFourLanesAndMovingPlatformsComeByChance) {
    Build(Chart("[1000,0,0],[1800,3,0],[2600,3,0],[3400,0,0],[4200,3,0],[5000,0,0],[5800,3,0]"));
    gc->manager->InitGame();
    for (std::size_t i = 2; i < generator->activePlatforms.size(); ++i) {
        const int from = generator->PlatformAt(static_cast<int>(i) - 1)->currentLane;
        const int to = generator->PlatformAt(static_cast<int>(i))->currentLane;
        const int noteFrom = generator->PlatformAt(static_cast<int>(i) - 1)->noteID;
        const int noteTo = generator->PlatformAt(static_cast<int>(i))->noteID;
        if (noteFrom == noteTo) {
            EXPECT_EQ(to, from);
            continue;
        }
        const int step = std::abs(to - from);
        const bool clamped = to == 0 || to == 4;
        EXPECT_TRUE(step == 3 || step == 4 || (clamped && step < 3)) << "from " << from << " to " << to;
    }
    // The chance grows 1, 31, 61, 91 % and is certain after; a moving platform sets it to 31 %.
    const int rolls[] = {50, 50, 50, 95, 95, 95, 99, 40};
    const bool moving[] = {false, false, true, false, false, false, true, false};
    for (std::size_t i = 0; i < std::size(rolls); ++i)
        EXPECT_EQ(generator->IsProbabilityMovingNote(rolls[i]), moving[i]) << i;
    // In automatic play nothing sways, though the counter runs on.
    GameConfig::IS_AUTO_PLAY = true;
    generator->movingChance = 200;
    EXPECT_FALSE(generator->IsPlatformMoving(9999, 9999));
    EXPECT_FLOAT_EQ(generator->movingChance, 30.0f);
}

TEST_F(TilesHopTrackTest, ADragEasesTheOffsetToItsDistanceTimesTheSensitivityAndANewDragReAnchors) {
    Build(Chart("[1000,0,0],[2000,1,0],[3000,2,0],[4000,3,0],[5000,0,0],[6000,1,0],[7000,2,0]"));
    gc->manager->InitGame();
    gc->gameState = GameState::PLAYING;
    ball->sensitivity = 2.0f;
    Frames(1); // the camera takes its place behind the ball
    engine::gfx::PerspectiveCamera* camera = ball->mainCamera.Get();
    auto groundX = [&](engine::Vec2 screen) {
        engine::phys::RaycastHit hit;
        EXPECT_TRUE(
            engine::phys::Physics3D::Raycast(camera->ScreenPointToRay(screen), 100, ball->groundLayer, hit));
        return hit.point.x;
    };
    const engine::Vec2 a{540, 500}, b{620, 500};
    const float target = (groundX(b) - groundX(a)) * 2.0f;
    ASSERT_GT(target, 0.3f);
    ASSERT_LT(target, 5.0f);
    using When = engine::input::ScriptedInput::When;
    auto script = std::make_shared<engine::input::ScriptedInput>();
    script->Down(When::Frame(1), 0, a)
        .Move(When::Frame(2), 0, b)
        .Up(When::Frame(40), 0)
        .Down(When::Frame(41), 0, b);
    script->Play();
    Frames(2);
    EXPECT_NEAR(ball->lateralOffset, 0.4f * target, 1e-3f);
    Frames(36);
    EXPECT_NEAR(ball->lateralOffset, target, 1e-3f);
    Frames(3); // lifted, then pressed again where the finger was
    EXPECT_NEAR(ball->lateralOffset, 0.6f * target, 1e-3f) << "the new drag starts from its own point";
    // The arrow keys move the anchor as a finger would, and the offset stays within its limit.
    script = std::make_shared<engine::input::ScriptedInput>();
    script->Up(When::Frame(1), 0).Key(When::Frame(2), engine::input::KeyCode::RightArrow, true);
    script->Key(When::Frame(90), engine::input::KeyCode::RightArrow, false);
    script->Play();
    Frames(89);
    EXPECT_GT(ball->lateralOffset, 1.0f);
    EXPECT_LE(ball->lateralOffset, Player::MAX_OFFSET);
    EXPECT_TRUE(ball->isDragging);
    Frames(2);
    EXPECT_FALSE(ball->isDragging);
}

// In flight the ball faces along its motion: seen from the camera its picture is longer along the
// way it moves than across it, and that length turns with the hop, steeper on the rise than on the
// fall.
TEST_F(TilesHopTrackTest, TheBallIsDrawnStretchedAlongItsMotion) {
    Build(Chart("[1000,0,0],[2000,4,0],[3000,2,0],[4000,3,0],[5000,0,0],[6000,1,0],[7000,2,0]"));
    gc->manager->InitGame();
    GameConfig::IS_AUTO_PLAY = true;
    HopTo(0);
    auto* quad = ball->jumpingPart->GetComponent<engine::gfx::WorldQuad>();
    ASSERT_NE(quad, nullptr);
    const engine::Vec3 eye = ball->mainCamera->transform()->position();
    float riseLean = 0, fallLean = 0;
    int rises = 0, falls = 0;
    for (int frame = 0; frame < 60 && ball->landings + ball->falls == hops; ++frame) {
        Frames(1);
        const engine::Vec3 v = ball->ballVelocity;
        if (v.Length() <= 0 || std::abs(v.y) < 1e-3f) continue;
        SCOPED_TRACE(frame);
        EXPECT_NEAR(quad->axis.y, v.y / v.Length(), 1e-4f) << "the ball faces the way it moved";
        engine::Vec3 c[4];
        quad->Corners(eye, c);
        const engine::Vec3 length = c[0] - c[3];
        EXPECT_GT(length.Length(), (c[0] - c[1]).Length() + 0.01f);
        (v.y > 0 ? riseLean : fallLean) += length.y / length.Length();
        ++(v.y > 0 ? rises : falls);
    }
    ASSERT_GT(rises, 0);
    ASSERT_GT(falls, 0);
    EXPECT_GT(riseLean / static_cast<float>(rises), fallLean / static_cast<float>(falls) + 0.05f);
}

TEST_F(TilesHopTrackTest, APauseSetsTheBallBackOnThePlatformItLastLeft) {
    Build(Chart("[1000,0,0],[2000,4,0],[3000,2,0],[4000,3,0],[5000,0,0],[6000,1,0],[7000,2,0]"));
    gc->manager->InitGame();
    GameConfig::IS_AUTO_PLAY = true;
    HopTo(0);
    HopTo(0);
    engine::GameObject* from = ball->fromPlatform.Get();
    ASSERT_NE(from, nullptr);
    Frames(10); // on the way to the next platform
    gc->PauseGame();
    EXPECT_FALSE(ball->isMoving);
    EXPECT_FLOAT_EQ(ball->RootZ(), from->transform()->position().z);
    EXPECT_FLOAT_EQ(ball->lateralOffset, from->transform()->position().x);
    EXPECT_FLOAT_EQ(ball->BallPosition().y, 0.0f);
}

} // namespace
} // namespace game::TilesHop
