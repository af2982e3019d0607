#include "engine/gfx/TextureCache.h"
#include "engine/store/FileIO.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::gfx;

TEST(TextureTest, PixelsCountFromTheBottomLeftAndImagesDecodeFromMemory) {
    // Top row red, bottom row blue.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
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
    std::size_t before = TextureCache::Count();
    EXPECT_FALSE(TextureCache::Load("no/such/image.png"));
    EXPECT_FALSE(TextureCache::Load("no/such/image.png"));
    EXPECT_EQ(TextureCache::Count(), before + 1);
    // Relative paths find the generated resources.
    EXPECT_EQ(TextureCache::Resolve("sprites/ui/panel.png"),
              std::filesystem::path(OSTREBAY_GENERATED_DIR) / "sprites/ui/panel.png");
}
