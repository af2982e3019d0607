// The shooting mode in the real "ShottingGame" scene: a scripted finger drags the gun's sight
// across the lanes and holds the trigger; the lane keys and Space do the same for a keyboard
// player. What the sight shoots, when a hold is let go, the drag's range and the gun's turn, the
// gun that plays when the stored one is not packaged, the gun's picture placed by its weapon's
// WeaponProperty, the line that a stage's receptor row gives way to, the shot sound setting and the
// coins.

#include "GameSceneFixture.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/time/Time.h"
#include "game/core/config/GameConfig.h"
#include "game/core/settings/SettingController.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/gameplay/DataTransaction.h"
#include "game/gameplay/TapAreaController.h"
#include "game/modes/shooting/CameraMotion.h"
#include "game/modes/shooting/GunController.h"
#include "game/modes/shooting/GunsConfig.h"
#include "game/modes/shooting/ShottingGameController.h"
#include "game/songs/LevelController.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace game::test {
namespace {

using engine::input::KeyCode;
using When = engine::input::ScriptedInput::When;

constexpr int FINGER = 3;
// Where the finger goes down: low on the screen, clear of the HUD's buttons.
constexpr engine::Vec2 DOWN_AT{540, 500};

class ShootingPlayTest : public GameSceneTest {
protected:
    void TearDown() override {
        PlayerDataStore::CurrentGunId() = GameConfig::DEFAULT_GUN_ID;
        GameSceneTest::TearDown();
    }
    ShottingGameController* Shooting() const { return dynamic_cast<ShottingGameController*>(Controller()); }
    GunController* Gun() const {
        ShottingGameController* gc = Shooting();
        return gc ? gc->gun.Get() : nullptr;
    }
    float SightX() const { return Gun()->gunSightTrans->transform()->localPosition().x; }
    float Yaw() const { return Gun()->gunTrans->transform()->localEulerAngles().y; }
    float LaneX(int lane) const {
        return Controller()
            ->GetDefaultBoxPos(false, false)[static_cast<std::size_t>(lane)]
            ->transform()
            ->position()
            .x;
    }
    // Screen pixels a drag needs to carry the sight from its rest to world x.
    float DragTo(float x) const {
        const GunController* gun = Gun();
        return x * static_cast<float>(Controller()->mainCamera->pixelWidth()) /
               ((gun->sightMaxX - gun->sightMinX) * 2.0f);
    }
    void Play(const FixtureSong& song) {
        WriteSong(song);
        StartSong(GameDifficulty::normal, GameMode::FreePlayShottingGame);
        ASSERT_EQ(ActiveScene(), "ShottingGame");
        ASSERT_TRUE(RunUntilPlaying());
        ASSERT_NE(Gun(), nullptr);
    }
    // A finger that goes down next frame, slides by `dx` and stays down until `upFrame` (none: on).
    void Drag(float dx, int upFrame = -1) {
        auto script = std::make_shared<engine::input::ScriptedInput>();
        script->Down(When::Frame(1), FINGER, DOWN_AT);
        script->Move(When::Frame(2), FINGER, {DOWN_AT.x + dx, DOWN_AT.y});
        if (upFrame > 0) script->Up(When::Frame(upFrame), FINGER, {DOWN_AT.x + dx, DOWN_AT.y});
        script->Play();
        Frames(3);
    }
    void Lift() {
        auto script = std::make_shared<engine::input::ScriptedInput>();
        script->Up(When::Frame(1), FINGER);
        script->Play();
        Frames(2);
    }
    int Hits() const {
        const GameController* gc = Controller();
        return gc->perfectCount + gc->goodCount + gc->coolCount + gc->badCount;
    }
};

TEST_F(ShootingPlayTest, TheSightShootsTheNotesOfItsLaneOnceAndLetsTheOthersPass) {
    FixtureSong song;
    for (int i = 0; i < 8; ++i) song.notes.push_back({1500 + 400 * i, i % 4});
    song.seconds = 6.0;
    Play(song);
    EXPECT_EQ(LevelController::Instance()->gameMode, GameMode::FreePlayShottingGame);
    Drag(DragTo(LaneX(0)));
    EXPECT_NEAR(SightX(), LaneX(0), 1e-3f);
    int touches = 0;
    Controller()->onTouchBox.Connect([&touches](BoxBase*) { ++touches; });
    ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "GameResult" || !Controller(); }, 900) ||
                PassGameOverScreen());
    EXPECT_EQ(touches, 2) << "each of lane 0's two notes is shot once";
    EXPECT_EQ(DataTransaction::Instance()->missCount, 6);
}

TEST_F(ShootingPlayTest, TwoNotesInTheSightTogetherAreShotInTheSameFrame) {
    // Lanes 1 and 2 lie 0.8 either side of the centre: beyond the sight's half width, within its
    // lenient margin, so the lenient passes shoot both, one after the other.
    FixtureSong song;
    song.notes = {{1500, 1}, {1500, 2}};
    Play(song);
    Drag(0.0f);
    std::vector<std::int64_t> frames;
    Controller()->onTouchBox.Connect([&frames](BoxBase*) { frames.push_back(engine::Time::frameCount()); });
    ASSERT_TRUE(RunUntil([&frames] { return frames.size() == 2; }, 300)) << frames.size();
    EXPECT_EQ(frames[0], frames[1]);
}

TEST_F(ShootingPlayTest, AHoldIsLetGoWhenTheSightLeavesItOrTheFingerLifts) {
    FixtureSong song;
    song.notes = {{1500, 0, 1500}, {4000, 0, 1500}};
    song.seconds = 7.0;
    Play(song);
    Drag(DragTo(LaneX(0)));
    ASSERT_TRUE(RunUntil([this] { return BoxAt(1.5f) && BoxAt(1.5f)->isTouched; }, 300));
    EXPECT_TRUE(Gun()->isLooping()) << "a hold shot starts the looping shot";
    Frames(10);
    BoxBase* first = BoxAt(1.5f);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsTouchEnd()) << "held while the sight stays on it";

    // The finger slides on to lane 3, far beyond the lenient margin: let go, finger still down.
    auto script = std::make_shared<engine::input::ScriptedInput>();
    script->Move(When::Frame(1), FINGER, {DOWN_AT.x + DragTo(LaneX(3)), DOWN_AT.y});
    script->Play();
    Frames(3);
    EXPECT_TRUE(first->IsTouchEnd());
    EXPECT_FALSE(Gun()->isLooping());

    // Back on lane 0 for the second hold, then the finger lifts halfway through it.
    script = std::make_shared<engine::input::ScriptedInput>();
    script->Move(When::Frame(1), FINGER, {DOWN_AT.x + DragTo(LaneX(0)), DOWN_AT.y});
    script->Play();
    ASSERT_TRUE(RunUntil([this] { return BoxAt(4.0f) && BoxAt(4.0f)->isTouched; }, 400));
    Frames(20);
    ASSERT_TRUE(Gun()->isLooping());
    Lift();
    EXPECT_TRUE(BoxAt(4.0f)->IsTouchEnd());
    EXPECT_FALSE(Gun()->isLooping());
}

TEST_F(ShootingPlayTest, ADragOfHalfTheScreenSweepsTheWholeRangeAndTheGunTurnsWithinItsLimits) {
    FixtureSong song;
    song.notes = {{5000, 0}};
    Play(song);
    const float width = static_cast<float>(Controller()->mainCamera->pixelWidth());
    // A quarter of the visible height each side of the centre, as the camera stood at load.
    const float half = Gun()->sightMaxX;
    EXPECT_FLOAT_EQ(Gun()->sightMinX, -half);
    EXPECT_NEAR(half, 0.5f * Controller()->mainCamera->orthographicSize, 0.05f);
    struct Case {
        float dx;
        float x;
    };
    // From the centre: half the screen reaches an end; the rest only presses on the bound.
    for (const Case& c : {Case{0.5f * width, half}, Case{-0.5f * width, -half}, Case{-0.9f * width, -half},
                          Case{0.1f * width, 0.1f * 4 * half}}) {
        Drag(c.dx, 3);
        EXPECT_NEAR(SightX(), c.x, 1e-3f) << c.dx;
        const float yaw = Gun()->gunRestRotation.y + SightX() * GunController::YAW_SPAN / (2 * half);
        EXPECT_NEAR(Yaw(), std::clamp(yaw, -63.0f, 23.0f), 1e-3f);
        EXPECT_GE(Yaw(), -63.0f);
        EXPECT_LE(Yaw(), 23.0f);
        Frames(2);
        // The next drag starts where this one left the sight: back to the centre first.
        Drag(-DragTo(SightX()), 3);
        Frames(2);
    }
}

TEST_F(ShootingPlayTest, TheArrowKeysStepTheSightLaneByLaneTheLaneKeysJumpAndSpaceShoots) {
    FixtureSong song;
    song.notes = {{2500, 3}};
    Play(song);
    PressKey(KeyCode::RightArrow);
    Frames(2);
    EXPECT_NEAR(SightX(), LaneX(2), 1e-3f) << "from the centre, nearer lane 1, one lane right";
    PressKey(KeyCode::RightArrow);
    Frames(2);
    PressKey(KeyCode::RightArrow);
    Frames(2);
    EXPECT_NEAR(SightX(), LaneX(3), 1e-3f) << "the last lane holds";
    PressKey(KeyCode::D); // lane 0's key
    Frames(2);
    EXPECT_NEAR(SightX(), LaneX(0), 1e-3f);
    PressKey(KeyCode::K); // lane 3's key
    Frames(2);
    EXPECT_NEAR(SightX(), LaneX(3), 1e-3f);
    EXPECT_EQ(Hits(), 0) << "a lane key moves the sight and presses no lane";

    auto space = std::make_shared<engine::input::ScriptedInput>();
    space->Key(When::Frame(1), KeyCode::Space, true);
    space->Play();
    EXPECT_TRUE(RunUntil([this] { return Hits() == 1; }, 300));
}

TEST_F(ShootingPlayTest, AGunThatIsNotPackagedGivesWayToTheDefaultGun) {
    PlayerDataStore::CurrentGunId() = "gun-retired";
    FixtureSong song;
    song.notes = {{1500, 1}};
    Play(song);
    EXPECT_EQ(Gun()->gunID, GameConfig::DEFAULT_GUN_ID);
    EXPECT_EQ(GunController::ins.Get(), Gun());
}

TEST_F(ShootingPlayTest, TheGunsPictureIsPlacedAsItsWeaponSays) {
    PlayerDataStore::CurrentGunId() = "gun-3";
    GunsConfig::Entry three;
    for (const auto& entry : GunsConfig::PackagedEntries())
        if (entry.gunID == "gun-3") three = entry;
    ASSERT_NE(three.scale, 1.0f) << "the fixture needs a weapon that is not placed as it is drawn";
    FixtureSong song;
    song.notes = {{2500, 1}};
    Play(song);
    ASSERT_EQ(Gun()->gunID, "gun-3");
    const engine::Transform* picture = Gun()->BodyPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_FLOAT_EQ(picture->localScale().x, three.scale * three.offsetScale.x);
    EXPECT_FLOAT_EQ(picture->localScale().y, three.scale * three.offsetScale.y);
    EXPECT_FLOAT_EQ(picture->localPosition().y, three.offsetPosition.y);
    EXPECT_FLOAT_EQ(picture->localEulerAngles().z, three.offsetRotation.z);
    // The aim still turns the body and leans the model around the placed picture.
    Drag(DragTo(LaneX(3)));
    EXPECT_FLOAT_EQ(picture->localEulerAngles().z, three.offsetRotation.z);
    EXPECT_NE(picture->parent()->localEulerAngles().z, 0.0f);
}

TEST_F(ShootingPlayTest, AStagesReceptorRowGivesWayToTheBlinkingShootingLine) {
    FixtureSong song;
    song.notes = {{2500, 1}};
    song.stageFields = R"("tapArea": "stagenotes/kites/tapArea")";
    Play(song);
    auto* gc = Shooting();
    ASSERT_NE(gc->tTapArea.Get(), nullptr);
    EXPECT_EQ(gc->tTapArea->GetComponent<TapAreaController>(), nullptr)
        << "the gun plays instead of receptors";
    for (auto* row : engine::FindObjectsOfType<TapAreaController>())
        EXPECT_FALSE(row->gameObject()->activeInHierarchy()) << row->gameObject()->name;
    ASSERT_NE(gc->tapAreaSprite.Get(), nullptr);
    EXPECT_EQ(gc->tapAreaSprite->gameObject()->name, "Line") << "the shooting line's own picture blinks";
    EXPECT_TRUE(gc->tTapArea->activeInHierarchy());
}

TEST_F(ShootingPlayTest, WithTheGunSoundOffShotsShowTheirParticlesOnly) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        SettingController::IsGunSFXOn(sound);
        FixtureSong song;
        song.notes = {{1500, 1}, {1900, 1}};
        Play(song);
        Drag(DragTo(LaneX(1)));
        ASSERT_TRUE(RunUntil([this] { return Hits() == 2; }, 300));
        EXPECT_EQ(Gun()->shotSoundCount() > 0, sound);
        EXPECT_TRUE(Gun()->gunShotEff->IsAlive());
        Lift();
    }
}

TEST_F(ShootingPlayTest, AWonSongPaysTheShootingBonusUnmultiplied) {
    FixtureSong song;
    song.notes = {{1500, 1}};
    GameConfig::IS_AUTO_PLAY = true;
    Play(song);
    ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "GameResult"; }, 900)) << ActiveScene();
    // The song gives -1 for its difficulty: the shooting default, not multiplied.
    EXPECT_EQ(DataTransaction::Instance()->coinBonus, GameConfig::NUM_COIN_BONUS_END_SONG_SHOOTING);
    EXPECT_EQ(DataTransaction::Instance()->xCoinTimes, 1);
}

TEST_F(ShootingPlayTest, AShakeOfTheViewFadesAndLeavesTheCameraExactlyAtRest) {
    FixtureSong song;
    song.notes = {{5000, 1}};
    Play(song);
    CameraShake* shake = CameraShake::ins.Get();
    ASSERT_NE(shake, nullptr);
    shake->random.Seed(7);
    const engine::Vec3 rest = shake->camTransform->transform()->localPosition();
    shake->Shake(0.5f);
    float firstReach = 0, lastReach = 0;
    const float dt = engine::Time::deltaTime();
    const int frames = static_cast<int>(std::ceil(0.5f / dt));
    for (int frame = 0; frame < frames; ++frame) {
        Frames(1);
        const engine::Vec3 d = shake->camTransform->transform()->localPosition() - rest;
        const float reach = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        EXPECT_LE(reach, 0.35f + 1e-4f) << frame;
        if (frame < 3) firstReach = std::max(firstReach, reach);
        if (frame >= frames - 3) lastReach = std::max(lastReach, reach);
    }
    EXPECT_GT(firstReach, 0.0f);
    EXPECT_LT(lastReach, firstReach) << "the reach shrinks as the duration runs down";
    Frames(2);
    EXPECT_EQ(shake->camTransform->transform()->localPosition().x, rest.x);
    EXPECT_EQ(shake->camTransform->transform()->localPosition().y, rest.y);
}

} // namespace
} // namespace game::test
