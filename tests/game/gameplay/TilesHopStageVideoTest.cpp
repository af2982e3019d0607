// A stage with a video in the real tile-hop scene: the video goes on a layer of its own that a
// camera draws before the stage and the track, so the picture fills the view behind the track
// instead of being cut to the stage's window with the rest of the stage.

#include "GameSceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Capture.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/PerspectiveCamera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/phys/PhysicsLayers.h"
#include "game/core/config/GameConfig.h"
#include "game/modes/tileshop/TilesHopGameController.h"
#include "game/online/StageVideoPlayer.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

class TilesHopStageVideoTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        engine::gfx::Graphics::Install();
    }
    void TearDown() override {
        engine::gfx::Capture::SetContinuous(false);
        GameSceneTest::TearDown();
    }
};

TEST_F(TilesHopStageVideoTest, TheStagesVideoIsDrawnOnItsOwnLayerBehindTheTrack) {
    FixtureSong song;
    for (int i = 0; i < 8; ++i) song.notes.push_back({1000 + 500 * i, i % 4});
    song.seconds = 6.0;
    song.stageFields = R"("videoPlayer":"Screen")";
    // A video tall enough to fill the view, with a frame child of its own.
    song.stageChildren = R"({"name":"Screen","components":[{"type":"SpriteRenderer","sortingOrder":-50},)"
                         R"({"type":"StageVideoPlayer","url":"video/stage-open.avi","worldHeight":14}],)"
                         R"("children":[{"name":"Frame","components":[{"type":"SpriteRenderer"}]}]})";
    WriteSong(song);
    GameConfig::IS_AUTO_PLAY = true;
    StartSong(GameDifficulty::normal, GameMode::TilesHopFreePlay);
    ASSERT_TRUE(RunUntilPlaying(900));
    auto* gc = dynamic_cast<TilesHop::TilesHopGameController*>(Controller());
    ASSERT_NE(gc, nullptr);
    MapData* stage = gc->mapData.Get();
    ASSERT_TRUE(stage && stage->videoPlayer);
    engine::GameObject* screen = stage->videoPlayer.Get();
    const int layer =
        engine::phys::PhysicsLayers::NameToLayer(TilesHop::TilesHopGameController::STAGE_VIDEO_LAYER);
    EXPECT_EQ(screen->layer, layer);
    EXPECT_EQ(screen->transform()->Find("Frame")->gameObject()->layer, layer);
    EXPECT_NE(stage->myPlayer->gameObject()->layer, layer) << "only the videos move";

    // One camera draws that layer, before the main camera (which leaves it out) and the track's.
    engine::gfx::Camera* main = gc->mainCamera.Get();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->Draws(layer));
    int videoCameras = 0;
    for (auto* camera : engine::FindObjectsOfType<engine::gfx::Camera>()) {
        if (!camera->Draws(layer)) continue;
        ++videoCameras;
        EXPECT_LT(camera->depth, main->depth);
        for (auto* track : engine::FindObjectsOfType<engine::gfx::PerspectiveCamera>())
            EXPECT_LT(camera->depth, track->depth);
    }
    EXPECT_EQ(videoCameras, 1);

    // The picture shows below the stage's window too, beside the track: the first frames of the
    // clip are red curtains from edge to edge.
    ASSERT_TRUE(RunUntil([screen] { return screen->activeInHierarchy(); }, 120)) << "the video plays";
    engine::gfx::Capture::SetContinuous(true);
    Frames(3);
    ASSERT_TRUE(engine::gfx::Capture::HasFrame());
    const int height = main->pixelHeight();
    for (const float share : {0.48f, 0.52f, 0.56f}) {
        const engine::Color c = engine::gfx::Capture::GetPixel(15, static_cast<int>(height * share));
        EXPECT_GT(c.r - c.g, 0.2f) << "at " << share << " of the height: " << c.r << " " << c.g << " " << c.b;
    }
}

} // namespace
} // namespace game::test
