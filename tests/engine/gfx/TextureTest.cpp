/*
 * Checks how a texture gets its pixels, how the cache shares it and how render targets hold their
 * uploads. The first three tests write small images to the temp folder through SDL and read them
 * back by different routes: from bytes in memory, through the cache, and on demand with decoding
 * put off. The last one compares native handles to see which target an upload belongs to.
 */
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/TextureCache.h"
#include "engine/store/FileIO.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace engine;
using namespace engine::gfx;

TEST(TextureTest, PixelsCountFromTheBottomLeftAndImagesDecodeFromMemory) {
    // Top row red, bottom row blue.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    // SDL counts rows down from the top, so the rect at y = 0 must come back as texture row 1 of
    // this two-row image, and the one at y = 1 as row 0.
    SDL_Rect top{0, 0, 2, 1}, bottom{0, 1, 2, 1};
    SDL_FillRect(s, &top, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &bottom, SDL_MapRGBA(s->format, 0, 0, 255, 128));
    auto path = std::filesystem::path(::testing::TempDir()) / "ostrebay_texture.png";
    ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0);
    SDL_FreeSurface(s);

    auto bytes = store::ReadBinaryFile(path);
    ASSERT_TRUE(bytes);
    auto t = Texture::FromMemory(bytes->data(), bytes->size(), "memory");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->GetPixel(0, 1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(t->GetPixel(1, 0), Color::FromBytes(0, 0, 255, 128));
    // Columns run from 0 to 1, so x = 2 is one past the edge: a read outside gives clear instead
    // of wrapping or clamping.
    EXPECT_EQ(t->GetPixel(2, 0), Color::Clear());
    EXPECT_EQ(t->GetPixel(0, -1), Color::Clear());

    const char garbage[] = "not an image";
    EXPECT_FALSE(Texture::FromMemory(garbage, sizeof garbage, "garbage"));
    EXPECT_FALSE(Texture::FromMemory(nullptr, 0, "empty"));
}

TEST(TextureTest, TheCacheLoadsOnceAndRemembersMissingFiles) {
    auto path = std::filesystem::path(::testing::TempDir()) / "ostrebay_cached.png";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 5, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0);
    SDL_FreeSurface(s);

    auto a = TextureCache::Load(path.string());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->height(), 5);
    EXPECT_EQ(TextureCache::Load(path.string()), a);
    // Counted once the good image is in, so the difference comes from the missing path alone: two
    // failed loads must add one entry between them.
    std::size_t before = TextureCache::Count();
    EXPECT_FALSE(TextureCache::Load("no/such/image.png"));
    EXPECT_FALSE(TextureCache::Load("no/such/image.png"));
    EXPECT_EQ(TextureCache::Count(), before + 1);
    // Relative paths find the generated resources.
    EXPECT_EQ(TextureCache::Resolve("sprites/ui/panel.png"),
              std::filesystem::path(OSTREBAY_GENERATED_DIR) / "sprites/ui/panel.png");
}

TEST(TextureTest, AnOnDemandTextureTakesItsSizeFromTheHeaderAndDecodesOnFirstUse) {
    const auto folder = std::filesystem::path(::testing::TempDir());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 7, 3, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(s, (folder / "ostrebay_lazy.png").string().c_str()), 0);
    ASSERT_EQ(SDL_SaveBMP(s, (folder / "ostrebay_lazy.bmp").string().c_str()), 0);
    SDL_FreeSurface(s);

    auto png = Texture::FromFileOnDemand(folder / "ostrebay_lazy.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 7);
    EXPECT_EQ(png->height(), 3);
    EXPECT_FALSE(png->HasPixels());
    EXPECT_EQ(png->GetPixel(6, 2), (Color{0, 1, 0, 1}));
    EXPECT_TRUE(png->HasPixels());

    // Formats without a header read are decoded at once; unreadable files fail as FromFile does.
    auto bmp = Texture::FromFileOnDemand(folder / "ostrebay_lazy.bmp");
    ASSERT_TRUE(bmp);
    EXPECT_TRUE(bmp->HasPixels());
    EXPECT_EQ(bmp->width(), 7);
    EXPECT_FALSE(Texture::FromFileOnDemand(folder / "ostrebay_missing.png"));

    // A PNG whose body is broken keeps its header size and draws nothing.
    auto bytes = store::ReadBinaryFile(folder / "ostrebay_lazy.png");
    ASSERT_TRUE(bytes);
    // A PNG opens with an 8-byte signature and a 25-byte IHDR chunk, 33 bytes together. Cutting at
    // 40 keeps the size readable but leaves just 7 bytes of what follows, so there is no image
    // data to decode.
    bytes->resize(40);
    ASSERT_TRUE(store::WriteFileAtomic(folder / "ostrebay_broken.png", *bytes));
    auto broken = Texture::FromFileOnDemand(folder / "ostrebay_broken.png");
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->width(), 7);
    EXPECT_EQ(broken->GetPixel(0, 0), Color::Clear());
    EXPECT_EQ(broken->surface(), nullptr);
}

// The first uploads are kept in the texture itself and later ones beside it: either way each live
// target finds its own, and a target that goes takes only its own along.
TEST(TextureTest, EachRenderTargetKeepsItsOwnUploadWhileItLives) {
    auto texture = Texture::Solid(4, 4, Color{1, 0, 0, 1});
    std::vector<std::unique_ptr<RenderTarget>> targets;
    std::vector<SDL_Texture*> uploads;
    for (int i = 0; i < 4; ++i) {
        targets.push_back(RenderTarget::Offscreen(8, 8));
        ASSERT_TRUE(targets.back());
        uploads.push_back(texture->Native(*targets.back()));
        ASSERT_NE(uploads.back(), nullptr);
    }
    // Asked again after four uploads exist, so a later upload that displaced an earlier one would
    // show as a changed handle.
    for (std::size_t i = 0; i < targets.size(); ++i) EXPECT_EQ(texture->Native(*targets[i]), uploads[i]) << i;

    // Erasing the first target moves the others down by one while uploads keeps its length, so
    // targets[i] now pairs with uploads[i + 1]. Entry 0 belonged to the target that went and is
    // not compared again.
    targets.erase(targets.begin());
    auto fresh = RenderTarget::Offscreen(8, 8);
    ASSERT_TRUE(fresh);
    SDL_Texture* own = texture->Native(*fresh);
    ASSERT_NE(own, nullptr);
    for (std::size_t i = 0; i < targets.size(); ++i)
        EXPECT_EQ(texture->Native(*targets[i]), uploads[i + 1]) << i;
    EXPECT_EQ(texture->Native(*fresh), own);
}
