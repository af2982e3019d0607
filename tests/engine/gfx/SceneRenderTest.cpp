#include "GfxFixture.h"
#include "engine/gfx/RenderLayers.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/ScreenDraw.h"
#include "engine/gfx/SortingLayers.h"
#include "engine/gfx/SpriteMask.h"

#include <SDL.h>
#include <filesystem>

using namespace engine;
using namespace engine::gfx;
using gfxtest::Near;

namespace {
class SceneRenderTest : public gfxtest::GfxTest {};
} // namespace

TEST_F(SceneRenderTest, SpritesLandWhereTheCameraPutsThemWithTheirTint) {
    MakeCamera();
    MakeSquare({-3, 5, 0}, gfxtest::RED);
    SpriteRenderer* tinted = MakeSquare({2, -4, 0}, Color::White());
    tinted->color = {0, 1, 0, 1};
    SpriteRenderer* faded = MakeSquare({0, 0, 0}, Color::White());
    faded->color = {1, 1, 1, 0.5f};
    Frames(1);

    ASSERT_TRUE(Capture::HasFrame());
    EXPECT_TRUE(Near(PixelAtWorld(-3, 5), gfxtest::RED));
    EXPECT_TRUE(Near(PixelAtWorld(-3.45f, 5.45f), gfxtest::RED));
    EXPECT_TRUE(Near(PixelAtWorld(-3.6f, 5), gfxtest::BACKGROUND));
    EXPECT_TRUE(Near(PixelAtWorld(2, -4), gfxtest::GREEN));
    // Half-transparent white over the background, the same on both triangles of the quad.
    Color half = Lerp(gfxtest::BACKGROUND, Color::White(), 0.5f);
    EXPECT_TRUE(Near(PixelAtWorld(0.2f, 0.2f), half, 3.0f / 255));
    EXPECT_TRUE(Near(PixelAtWorld(-0.2f, -0.2f), half, 3.0f / 255));
    EXPECT_TRUE(Near(PixelAtWorld(0, 0), half, 3.0f / 255));
}

TEST_F(SceneRenderTest, OrderFollowsSortingLayerThenOrderThenDepthThenCreation) {
    SortingLayers::Register("Front");
    MakeCamera();
    // Same layer: the higher order wins whatever the creation order.
    MakeSquare({-3, 0, 0}, gfxtest::RED, 5);
    MakeSquare({-3, 0, 0}, gfxtest::BLUE, 1);
    // A later sorting layer wins over a higher order.
    MakeSquare({0, 0, 0}, gfxtest::RED, 100);
    MakeSquare({0, 0, 0}, gfxtest::BLUE, -100)->sortingLayerName = "Front";
    // Same layer and order: the nearer object (smaller z) is drawn last.
    MakeSquare({3, 0, -1}, gfxtest::RED);
    MakeSquare({3, 0, 2}, gfxtest::BLUE);
    // Same everything: creation order.
    MakeSquare({0, 4, 0}, gfxtest::RED);
    MakeSquare({0, 4, 0}, gfxtest::BLUE);
    Frames(1);

    EXPECT_TRUE(Near(PixelAtWorld(-3, 0), gfxtest::RED));
    EXPECT_TRUE(Near(PixelAtWorld(0, 0), gfxtest::BLUE));
    EXPECT_TRUE(Near(PixelAtWorld(3, 0), gfxtest::RED));
    EXPECT_TRUE(Near(PixelAtWorld(0, 4), gfxtest::BLUE));
    EXPECT_EQ(Renderer::Instance()->stats().drawables, 8);
}

TEST_F(SceneRenderTest, MasksKeepRenderersInsideOrOutside) {
    MakeCamera();
    auto* maskObject = GameObject::Create("mask");
    maskObject->transform()->SetPosition({0, 0, 0});
    auto* mask = maskObject->AddComponent<SpriteMask>();
    mask->size = {2, 2};

    // A 4x4 red square kept inside the mask at (0, 0), a blue one kept outside the mask.
    SpriteRenderer* inside = MakeSquare({0, 0, 0}, gfxtest::RED);
    inside->transform()->SetLocalScale({4, 4, 1});
    inside->maskInteraction = SpriteMaskInteraction::VISIBLE_INSIDE_MASK;
    SpriteRenderer* outside = MakeSquare({0, 0, 0}, gfxtest::BLUE, -1);
    outside->transform()->SetLocalScale({4, 4, 1});
    outside->maskInteraction = SpriteMaskInteraction::VISIBLE_OUTSIDE_MASK;
    // A 2x2 diamond, masked: its tips beyond the mask are cut away.
    SpriteRenderer* turned = MakeSquare({0, 0, 0}, gfxtest::GREEN, 1);
    turned->transform()->SetLocalScale({2, 2, 1});
    turned->transform()->SetRotation(45);
    turned->maskInteraction = SpriteMaskInteraction::VISIBLE_INSIDE_MASK;
    Frames(1);

    EXPECT_TRUE(Near(PixelAtWorld(0, 0), gfxtest::GREEN));
    EXPECT_TRUE(Near(PixelAtWorld(0.9f, 0.9f), gfxtest::RED)); // inside the mask, outside the diamond
    EXPECT_TRUE(Near(PixelAtWorld(0, 0.9f), gfxtest::GREEN));
    EXPECT_TRUE(Near(PixelAtWorld(0, 1.5f), gfxtest::BLUE)); // diamond tip and red cut off by the mask
    EXPECT_TRUE(Near(PixelAtWorld(1.5f, -1.5f), gfxtest::BLUE));
    EXPECT_TRUE(Near(PixelAtWorld(2.5f, 0), gfxtest::BACKGROUND));

    // With no mask at all, inside-only shows nothing and outside-only shows everything.
    maskObject->SetActive(false);
    turned->SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(Near(PixelAtWorld(0, 0), gfxtest::BLUE));
}

TEST_F(SceneRenderTest, FlipsRotationAndTilingMoveTheRightPixels) {
    MakeCamera();
    // A 2x1 texture: left half red, right half blue, pivot at the left edge's middle.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect left{0, 0, 100, 100}, right{100, 0, 100, 100};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    auto texture = Texture::FromSurface(s, "halves");
    SDL_FreeSurface(s);

    auto make = [&](Vec3 at) {
        auto* r = GameObject::Create("halves")->AddComponent<SpriteRenderer>();
        r->transform()->SetPosition(at);
        r->sprite = Sprite::FromTexture(texture, {0, 0.5f});
        return r;
    };
    make({-4, 6, 0});                              // red at x -3.5, blue at -2.5
    make({2, 6, 0})->flipX = true;                 // mirrored about the pivot: blue at 0.5, red at 1.5
    make({0, 0, 0})->transform()->SetRotation(90); // turned up: red at y 0.5, blue at 1.5
    SpriteRenderer* tiled = make({-4, -6, 0});
    tiled->drawMode = SpriteDrawMode::TILED;
    tiled->size = {5, 1}; // tiles of 2 units from x -4: red, blue, red, blue, then half a tile: red
    Frames(1);

    EXPECT_TRUE(Near(PixelAtWorld(-3.5f, 6), gfxtest::RED));
    EXPECT_TRUE(Near(PixelAtWorld(-2.5f, 6), gfxtest::BLUE));
    EXPECT_TRUE(Near(PixelAtWorld(1.5f, 6), gfxtest::RED));
    EXPECT_TRUE(Near(PixelAtWorld(0.5f, 6), gfxtest::BLUE));
    EXPECT_TRUE(Near(PixelAtWorld(2.5f, 6), gfxtest::BACKGROUND));
    EXPECT_TRUE(Near(PixelAtWorld(0, 0.5f), gfxtest::RED));
    EXPECT_TRUE(Near(PixelAtWorld(0, 1.5f), gfxtest::BLUE));
    EXPECT_TRUE(Near(PixelAtWorld(-3.5f, -6), gfxtest::RED));
    EXPECT_TRUE(Near(PixelAtWorld(-2.5f, -6), gfxtest::BLUE));
    EXPECT_TRUE(Near(PixelAtWorld(-1.5f, -6), gfxtest::RED));
    EXPECT_TRUE(Near(PixelAtWorld(-0.5f, -6), gfxtest::BLUE));
    EXPECT_TRUE(Near(PixelAtWorld(0.75f, -6), gfxtest::RED));
    EXPECT_TRUE(Near(PixelAtWorld(1.25f, -6), gfxtest::BACKGROUND));
}

TEST_F(SceneRenderTest, RenderLayersDrawInOrderAroundTheWorld) {
    MakeCamera();
    MakeSquare({0, 0, 0}, gfxtest::RED);
    MakeSquare({3, 0, 0}, gfxtest::RED);
    // After the world: drawn over the first square; before the world: hidden by the second.
    RenderLayers::Add(10, [] { DrawRect({490, 910, 100, 100}, gfxtest::BLUE); });
    RenderLayers::Add(5, [] { DrawRect({490, 910, 50, 50}, gfxtest::GREEN); });
    RenderLayerId under = RenderLayers::Add(-1, [] { DrawRect({790, 910, 100, 100}, gfxtest::GREEN); });
    // Clipped to its right half.
    RenderLayers::Add(1, [] { DrawRect({90, 90, 100, 100}, gfxtest::GREEN, Rect{140, 0, 500, 500}); });
    Frames(1);

    EXPECT_TRUE(Near(PixelAtWorld(0, 0), gfxtest::BLUE));
    EXPECT_TRUE(Near(PixelAtWorld(3, 0), gfxtest::RED));
    EXPECT_TRUE(Near(Capture::GetPixel(120, 140), gfxtest::BACKGROUND));
    EXPECT_TRUE(Near(Capture::GetPixel(160, 140), gfxtest::GREEN));

    RenderLayers::Remove(under);
    EXPECT_EQ(RenderLayers::Count(), 3u);
    EXPECT_FALSE(IsDrawing()); // outside a frame the drawing calls do nothing
}

TEST_F(SceneRenderTest, SaveNextFrameWritesAPngOnce) {
    Capture::SetContinuous(false);
    MakeCamera(gfxtest::BLUE);
    MakeSquare({0, 0, 0}, gfxtest::RED);
    auto path = std::filesystem::path(::testing::TempDir()) / "ostrebay_capture" / "frame.png";
    std::filesystem::remove(path);
    Frames(1);
    EXPECT_FALSE(Capture::HasFrame()); // headless and nothing asked: nothing drawn

    Capture::SaveNextFrame(path.string());
    Frames(1);
    auto png = Texture::FromFile(path);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 1080);
    EXPECT_EQ(png->height(), 1920);
    EXPECT_TRUE(Near(png->GetPixel(540, 960), gfxtest::RED));
    EXPECT_TRUE(Near(png->GetPixel(10, 10), gfxtest::BLUE));
    EXPECT_FALSE(Capture::Wanted());
}

TEST_F(SceneRenderTest, LastFrameIsWrittenAtShutdown) {
    Capture::SetContinuous(false);
    auto path = std::filesystem::path(::testing::TempDir()) / "ostrebay_capture" / "last.png";
    std::filesystem::remove(path);
    Capture::SaveLastFrameOnShutdown(path.string());
    MakeCamera();
    SpriteRenderer* square = MakeSquare({0, 0, 0}, Color::White());
    Frames(1);
    square->color = gfxtest::GREEN;
    Frames(1);
    Engine::Instance().Shutdown();

    auto png = Texture::FromFile(path);
    ASSERT_TRUE(png);
    EXPECT_TRUE(Near(png->GetPixel(540, 960), gfxtest::GREEN));
    EXPECT_FALSE(Capture::Wanted());
}

TEST_F(SceneRenderTest, AKnownLastFrameIsTheOnlyOneDrawn) {
    Capture::SetContinuous(false);
    auto path = std::filesystem::path(::testing::TempDir()) / "ostrebay_capture" / "known.png";
    std::filesystem::remove(path);
    Capture::SaveLastFrameOnShutdown(path.string(), 3);
    MakeCamera();
    SpriteRenderer* square = MakeSquare({0, 0, 0}, Color::White());
    Frames(2);
    EXPECT_FALSE(Capture::HasFrame());
    square->color = gfxtest::BLUE;
    Frames(1);
    EXPECT_TRUE(Near(PixelAtWorld(0, 0), gfxtest::BLUE));
    Engine::Instance().Shutdown();
    auto png = Texture::FromFile(path);
    ASSERT_TRUE(png);
    EXPECT_TRUE(Near(png->GetPixel(540, 960), gfxtest::BLUE));
}

TEST_F(SceneRenderTest, QuadsThatShareAnEdgeInsideAPixelLeaveNoGap) {
    MakeCamera();
    // 100.6 px wide squares from x 490.6 px: the shared edge falls at 591.2 px, and the left one's
    // width and start both have fractions.
    for (float x : {0.009f, 1.015f}) {
        SpriteRenderer* r = MakeSquare({x, 0, 0}, gfxtest::RED);
        r->transform()->SetLocalScale({1.006f, 1.006f, 1});
    }
    Frames(1);
    for (int px = 545; px <= 637; ++px) {
        SCOPED_TRACE(px);
        ASSERT_TRUE(Near(Capture::GetPixel(px, 960), gfxtest::RED));
    }
}
