/*
 * Checks the generated assets by loading them through the engine's own readers, or by looking for
 * the file where its presence is enough. Images go through the texture cache, character skins
 * through the sprite atlas and the animator controller loader, and sounds through libsndfile.
 * Textures and atlases are asked for by relative path, while controllers, icons, sounds and fonts
 * are looked up under OSTREBAY_GENERATED_DIR, so the content must be generated before these tests
 * run. Names and sizes are spelled out here, so renaming or resizing an asset in the generator
 * means changing these lists too.
 */
#include "engine/anim/AnimatorControllerJson.h"
#include "engine/gfx/SpriteAtlas.h"
#include "engine/gfx/TextureCache.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <string>

using namespace engine;
using namespace engine::gfx;

TEST(GeneratedContentTest, EveryListedImageLoadsAtItsSize) {
    struct Image {
        std::string path;
        int width, height; ///< 0: any
    };
    // The whole list is built first, so one loop can put the same checks to each image.
    std::vector<Image> images;
    for (const char* lane : {"left", "down", "up", "right"}) {
        std::string l(lane);
        images.push_back({"sprites/notes/note_" + l + ".png", 160, 160});
        images.push_back({"sprites/notes/hold_body_" + l + ".png", 50, 100});
        images.push_back({"sprites/notes/hold_end_" + l + ".png", 50, 60});
        for (const char* state : {"idle", "press", "confirm"})
            images.push_back({"sprites/notes/receptor_" + l + "_" + state + ".png", 160, 160});
    }
    // Digits have a fixed width and a free height; the judgement words below leave both free, so
    // for them only loading and visible content count.
    for (int d = 0; d <= 9; ++d)
        images.push_back({"sprites/digits/digit_" + std::to_string(d) + ".png", 100, 0});
    for (const char* j : {"perfect", "good", "cool", "bad", "miss"})
        images.push_back({std::string("sprites/judgements/") + j + ".png", 0, 0});
    images.push_back({"sprites/healthbar/background.png", 620, 40});
    images.push_back({"sprites/healthbar/fill.png", 608, 28});
    images.push_back({"sprites/healthbar/icon_hero.png", 150, 150});
    images.push_back({"sprites/healthbar/icon_opponent.png", 150, 150});
    images.push_back({"sprites/ui/button.png", 400, 124});
    images.push_back({"sprites/ui/button_pressed.png", 400, 124});
    images.push_back({"sprites/ui/panel.png", 640, 480});
    for (const auto& image : images) {
        SCOPED_TRACE(image.path);
        auto texture = TextureCache::Load(image.path);
        // Stops the test at the first image that fails to load, since the checks below read
        // through the texture.
        ASSERT_TRUE(texture);
        if (image.width) {
            EXPECT_EQ(texture->width(), image.width);
        }
        if (image.height) {
            EXPECT_EQ(texture->height(), image.height);
        }
        // Something opaque is drawn along the middle row.
        float most = 0;
        // The size checks alone would accept a fully transparent picture. One nearly opaque pixel
        // in the row is enough; for a 160 pixel high note that is row 80.
        for (int x = 0; x < texture->width(); ++x)
            most = std::max(most, texture->GetPixel(x, texture->height() / 2).a);
        EXPECT_GT(most, 0.9f);
    }
}

TEST(GeneratedContentTest, CharacterSkinsHoldEveryPoseIconAndAnimatorName) {
    for (const char* skin : {"hero", "hero_night", "opponent", "opponent_storm", "partner", "partner_sun"}) {
        SCOPED_TRACE(skin);
        SpriteAtlas atlas =
            SpriteAtlas::Load(std::string("sprites/characters/") + skin + ".xml", {}, {0.5f, 0});
        ASSERT_TRUE(atlas.texture());
        // With the eight pose names looked up below, an exact count of eight also rules out any
        // extra sprite.
        ASSERT_EQ(atlas.size(), 8u);
        for (const char* pose : {"idle", "left", "down", "up", "right", "miss", "danceLeft", "danceRight"}) {
            const Sprite* s = atlas.Find(pose);
            ASSERT_NE(s, nullptr) << pose;
            // All poses share one size, so switching from one to another does not change the size
            // of the character's sprite.
            EXPECT_EQ(s->size(), (Vec2{3, 4}));
        }
        // Icons are separate files beside the atlas, such as hero_icon_die.png, and are only
        // checked for presence.
        for (const char* icon : {"_icon", "_icon_die", "_icon_full"})
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(OSTREBAY_GENERATED_DIR) / "sprites" /
                                                "characters" / (std::string(skin) + icon + ".png")))
                << icon;
        auto controller = engine::anim::LoadAnimatorController(std::filesystem::path(OSTREBAY_GENERATED_DIR) /
                                                               "characters" / "controllers" /
                                                               (std::string(skin) + ".json"));
        // A sample of the states: the idle, both dances, and one lane each for singing, holding
        // and missing. The lookup gives an index, so 0 is a valid find and a negative number means
        // absent.
        for (const char* state : {"idle_stop", "danceLeft", "danceRight", "sing0", "singLong3", "miss2"})
            EXPECT_GE(controller->FindState(state), 0) << state;
        // Five names for each of four lanes make twenty parameters, from "Sing0" to
        // "SingLongSpeed3".
        for (int lane = 0; lane < 4; ++lane)
            for (const char* trigger : {"Sing", "SingLongStart", "SingLongEnd", "MissNote", "SingLongSpeed"})
                EXPECT_GE(controller->FindParameter(trigger + std::to_string(lane)), 0) << trigger << lane;
        EXPECT_GE(controller->FindParameter("Idle"), 0);
        EXPECT_GE(controller->FindParameter("IdleSpeed"), 0);
    }
}

TEST(GeneratedContentTest, SoundsAreShortMonoWavesAt48kHz) {
    for (const char* name : {"click", "hit", "miss", "menu_confirm", "menu_back"}) {
        SCOPED_TRACE(name);
        auto path = std::filesystem::path(OSTREBAY_GENERATED_DIR) / "sounds" / (std::string(name) + ".wav");
        // libsndfile expects the format field to be zero when a file is opened for reading, hence
        // the braces.
        SF_INFO info{};
        SNDFILE* f = sf_open(path.string().c_str(), SFM_READ, &info);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(info.samplerate, 48000);
        EXPECT_EQ(info.channels, 1);
        // The limits are 480 and 24000 frames, so a sound must last longer than 10 ms and less
        // than half a second.
        EXPECT_GT(info.frames, 48000 / 100);
        EXPECT_LT(info.frames, 48000 / 2);
        // One float per frame suffices for mono; with more channels the buffer would need frames
        // times channels, as the read below counts in frames.
        std::vector<float> samples(static_cast<std::size_t>(info.frames));
        sf_readf_float(f, samples.data(), info.frames);
        sf_close(f);
        float peak = 0;
        for (float v : samples) peak = std::max(peak, std::abs(v));
        // Rules out a silent file, which would meet the format and length checks.
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.0f);
        EXPECT_LT(std::abs(samples.front()), 0.01f); // faded in: no click at the start
    }
}

TEST(GeneratedContentTest, FontsOfTheChainAreCopied) {
    // Only presence is checked; the fonts are not opened.
    for (const char* font : {"DejaVuSans.ttf", "DroidSansFallbackFull.ttf", "NanumGothic.ttf"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(OSTREBAY_GENERATED_DIR) / "fonts" / font))
            << font;
}
