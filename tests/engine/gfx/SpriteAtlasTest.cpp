#include "engine/gfx/SpriteAtlas.h"

#include "engine/gfx/TextureCache.h"
#include "engine/res/Resources.h"
#include "engine/store/FileIO.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::gfx;

namespace {
std::string Fixture() {
    return *store::ReadTextFile(std::filesystem::path(OSTREBAY_FIXTURES_DIR) / "gfx" / "atlas.xml");
}
} // namespace

TEST(SpriteAtlasTest, FramesComeInDocumentOrderWithRectsFromTheBottomLeft) {
    SpriteAtlas atlas = SpriteAtlas::Parse(Fixture(), Texture::Solid(512, 512, Color::White()), {0.5f, 0});
    ASSERT_EQ(atlas.size(), 6u);
    EXPECT_EQ(atlas.imagePath(), "atlas.png");
    std::vector<std::string> names;
    for (const auto& s : atlas.sprites()) names.push_back(s.name);
    EXPECT_EQ(names, (std::vector<std::string>{"idle0000", "idle0001", "nested", "badnumber", "nosize",
                                               "idle0000"}));

    const Sprite& first = atlas.sprites()[0];
    EXPECT_EQ(first.rect, (Rect{0, 462, 100, 50})); // the top 50 rows of a 512-row image
    EXPECT_EQ(first.pivot, (Vec2{0.5f, 0}));
    EXPECT_FLOAT_EQ(first.pixelsPerUnit, 100);
    EXPECT_EQ(first.size(), (Vec2{1.0f, 0.5f}));
    EXPECT_EQ(atlas.sprites()[2].rect, (Rect{0, 0, 50, 50})); // found at depth, bottom rows
    // A malformed number takes its default; a missing size gives an empty sprite.
    EXPECT_EQ(atlas.sprites()[3].rect, (Rect{0, 482, 20, 20}));
    EXPECT_EQ(atlas.sprites()[4].rect.width, 0);
    EXPECT_EQ(atlas.sprites()[4].rect.height, 0);
    // A repeated name: Find gives the first.
    EXPECT_EQ(atlas.Find("idle0000")->rect.width, 100);
    EXPECT_EQ(atlas.Find("missing"), nullptr);
    EXPECT_FALSE(atlas.Get("missing"));
}

TEST(SpriteAtlasTest, TrimmedFramesKeepTheirUntrimmedSizeAndOffset) {
    SpriteAtlas atlas = SpriteAtlas::Parse(Fixture(), Texture::Solid(512, 512, Color::White()));
    const Sprite* s = atlas.Find("idle0001");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->rect, (Rect{100.5f, 472, 60, 40}));
    EXPECT_EQ(s->frameSize(), (Vec2{100, 50}));
    // 10 px in from the left; 5 px down from the top, so 50 - 5 - 40 = 5 px up from the bottom.
    EXPECT_EQ(s->trimOffset, (Vec2{10, 5}));
}

TEST(SpriteAtlasTest, BadIndexesKeepWhatCanBeUsed) {
    const auto sheet = Texture::Solid(64, 64, Color::White());
    EXPECT_TRUE(SpriteAtlas::Parse("<TextureAtlas><SubTexture", sheet).empty());
    EXPECT_TRUE(SpriteAtlas::Parse("", nullptr).empty());
    // Cut short: the frames before the fault, and the image it names.
    SpriteAtlas cut = SpriteAtlas::Parse(R"(<TextureAtlas imagePath="a.png">
        <SubTexture name="a" x="0" y="0" width="10" height="10"/>
        <SubTexture name="b" x="20" y="0" width="10" height="10"/>
        <SubTexture name="c" x="40" y=)",
                                         sheet);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut.sprites()[1].name, "b");
    EXPECT_EQ(cut.imagePath(), "a.png");
    // Frames reaching outside the texture are skipped, not cut to fit; held frames come once and
    // their names find the frame kept.
    SpriteAtlas atlas = SpriteAtlas::Parse(R"(<a>
        <SubTexture name="o" x="60" y="-10" width="20" height="30"/>
        <SubTexture name="wide" x="30" y="4" width="-10" height="10"/>
        <SubTexture name="inf" x="inf" y="0" width="8" height="8"/>
        <SubTexture name="held0" x="10.7" y="20" width="8" height="8"/>
        <SubTexture name="held1" x="10" y="20.9" width="8" height="8"/></a>)",
                                           sheet);
    ASSERT_EQ(atlas.size(), 2u);
    EXPECT_EQ(atlas.sprites()[0].name, "inf");
    EXPECT_EQ(atlas.sprites()[0].rect.x, 0.0f) << "a number that is not finite takes its default";
    EXPECT_EQ(atlas.sprites()[1].name, "held0");
    EXPECT_EQ(atlas.Find("held1"), &atlas.sprites()[1]);
    EXPECT_EQ(atlas.Find("o"), nullptr);
}

TEST(SpriteAtlasTest, LoadReadsTheImageBesideTheIndexOnly) {
    auto dir = std::filesystem::path(::testing::TempDir()) / "ostrebay_atlas";
    std::filesystem::create_directories(dir);
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 512, 512, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(image, nullptr, SDL_MapRGBA(image->format, 10, 200, 30, 255));
    ASSERT_EQ(IMG_SavePNG(image, (dir / "atlas.png").string().c_str()), 0);
    SDL_FreeSurface(image);
    ASSERT_TRUE(store::WriteFileAtomic(dir / "atlas.xml", Fixture()));
    ASSERT_TRUE(store::WriteFileAtomic(
        dir / "escape.xml", std::string(R"(<TextureAtlas imagePath="../atlas.png">)"
                                        R"(<SubTexture name="a" x="0" y="0" width="4" height="4"/>)"
                                        R"(</TextureAtlas>)")));

    SpriteAtlas atlas = SpriteAtlas::Load((dir / "atlas.xml").string());
    ASSERT_TRUE(atlas.texture());
    EXPECT_EQ(atlas.texture()->width(), 512);
    EXPECT_EQ(atlas.Find("nested")->texture, atlas.texture());
    // Loaded once: a second load shares the cached texture.
    EXPECT_EQ(SpriteAtlas::Load((dir / "atlas.xml").string()).texture(), atlas.texture());

    SpriteAtlas escaped = SpriteAtlas::Load((dir / "escape.xml").string());
    EXPECT_FALSE(escaped.texture());
    EXPECT_EQ(escaped.size(), 1u); // the frames still read; they draw nothing
    EXPECT_TRUE(SpriteAtlas::Load((dir / "missing.xml").string()).empty());
}

// A content bundle mounts its files as a resource root: its atlas and picture are found by the
// same relative paths as packaged ones, and no longer once the root is gone.
TEST(SpriteAtlasTest, AnAtlasUnderAnAddedResourceRootLoadsByItsRelativePath) {
    auto root = std::filesystem::path(::testing::TempDir()) / "ostrebay_mounted";
    std::filesystem::create_directories(root / "sprites" / "mounted");
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(IMG_SavePNG(image, (root / "sprites/mounted/atlas.png").string().c_str()), 0);
    SDL_FreeSurface(image);
    ASSERT_TRUE(store::WriteFileAtomic(root / "sprites/mounted/atlas.xml", Fixture()));
    const std::string path = "sprites/mounted/atlas.xml";
    EXPECT_TRUE(SpriteAtlas::Load(path).empty()) << "not found before the root is added";

    res::Resources::AddRoot(root);
    SpriteAtlas atlas = SpriteAtlas::Load(path);
    res::Resources::RemoveRoot(root);
    ASSERT_TRUE(atlas.texture());
    EXPECT_EQ(atlas.texture()->width(), 64);
    EXPECT_FALSE(atlas.empty());
    std::filesystem::remove_all(root);
}
