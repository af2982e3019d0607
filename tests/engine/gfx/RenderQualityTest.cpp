// The quality level decides how a stretched texture is sampled, in the frames the engine draws.

#include "engine/gfx/RenderQuality.h"

#include "GfxFixture.h"

#include <SDL.h>

namespace {
using engine::gfx::RenderQuality;

class RenderQualityTest : public gfxtest::GfxTest {
protected:
    void TearDown() override {
        RenderQuality::Reset();
        GfxTest::TearDown();
    }
    // A 2 x 1 texture, black then white, stretched over 4 x 2 world units (400 x 200 pixels).
    void MakeStretchedPair() {
        SDL_Surface* pair = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* pixels = static_cast<std::uint32_t*>(pair->pixels);
        pixels[0] = SDL_MapRGBA(pair->format, 0, 0, 0, 255);
        pixels[1] = SDL_MapRGBA(pair->format, 255, 255, 255, 255);
        auto texture = engine::gfx::Texture::FromSurface(pair, "pair");
        SDL_FreeSurface(pair);
        auto* go = engine::GameObject::Create("pair");
        auto* r = go->AddComponent<engine::gfx::SpriteRenderer>();
        r->sprite = engine::gfx::Sprite::FromTexture(texture, {0.5f, 0.5f}, 2.0f / 4.0f);
    }
    // Brightness just left of the middle, where the two pixels meet.
    static float NearTheSeam() { return PixelAtWorld(-0.3f, 0).r; }
};

TEST_F(RenderQualityTest, LowSamplesTheNearestPixelAndHigherLevelsBlend) {
    MakeCamera();
    MakeStretchedPair();
    RenderQuality::SetLevel(0);
    Frames(1);
    EXPECT_TRUE(gfxtest::Near(PixelAtWorld(-0.3f, 0), engine::Color::FromBytes(0, 0, 0))) << "hard edge";

    RenderQuality::SetLevel(1); // the uploaded texture follows from the next frame
    Frames(1);
    const float blended = NearTheSeam();
    EXPECT_GT(blended, 0.1f);
    EXPECT_LT(blended, 0.9f);

    RenderQuality::SetLevel(7); // no such level: the highest
    EXPECT_EQ(RenderQuality::Level(), 2);
    EXPECT_EQ(RenderQuality::LevelNames()[static_cast<std::size_t>(RenderQuality::Level())], "High");
}

} // namespace
