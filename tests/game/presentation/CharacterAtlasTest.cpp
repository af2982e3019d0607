// A character's art read as the game reads a character template: its sprite renderers name frames
// of an atlas by "index.xml#frame", cut by the one atlas reader with its rules for bad indexes
// (a downloaded character's index may be cut short or name frames outside its picture).

#include "engine/gfx/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/store/FileIO.h"
#include "game/presentation/Character.h"
#include "support/EngineFixture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>

namespace game {
namespace {

// Gives each test an empty resource folder of its own, which the engine searches like the game's
// own roots.
class CharacterAtlasTest : public testsupport::EngineTest {
protected:
    std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "ostrebay_character_atlas";
    void SetUp() override {
        EngineTest::SetUp();
        // A run that stopped early may have left its files here.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "sprites" / "cut");
        std::filesystem::create_directories(root / "chars");
        engine::res::Resources::AddRoot(root);
        Character::RegisterComponentType();
    }
    void TearDown() override {
        // The list of roots is shared by the tests of this program, so the root is taken out
        // before its folder is deleted.
        engine::res::Resources::RemoveRoot(root);
        std::filesystem::remove_all(root);
        EngineTest::TearDown();
    }
    // The sprite of the renderer of the instantiated character's child `name`.
    static engine::gfx::Sprite SpriteOf(engine::GameObject* character, const std::string& name) {
        for (auto* r : character->GetComponentsInChildren<engine::gfx::SpriteRenderer>(true))
            if (r->gameObject()->name == name) return r->sprite;
        // An empty sprite is also what a skipped frame gives. The failure recorded here keeps a
        // missing child from passing the EXPECT_FALSE checks.
        ADD_FAILURE() << "no renderer '" << name << "'";
        return {};
    }
};

TEST_F(CharacterAtlasTest, ACutShortIndexKeepsItsFramesAndFramesOutsideThePictureDrawNothing) {
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(IMG_SavePNG(image, (root / "sprites/cut/atlas.png").string().c_str()), 0);
    SDL_FreeSurface(image);
    // The index breaks off inside the fourth frame's x attribute, and the closing tag is missing
    // too. The frame "off" spans 60 to 80 in a picture 64 wide. "left" stands after it, so keeping
    // "left" shows that one bad frame does not end the reading.
    ASSERT_TRUE(
        engine::store::WriteFileAtomic(root / "sprites/cut/atlas.xml", R"(<TextureAtlas imagePath="atlas.png">
	<SubTexture name="idle" x="0" y="0" width="10" height="10"/>
	<SubTexture name="off" x="60" y="0" width="20" height="10"/>
	<SubTexture name="left" x="20" y="0" width="10" height="10"/>
	<SubTexture name="right" x=)"));
    // Makes the JSON of one child whose only component is a renderer showing the given frame of
    // the index.
    const auto part = [](const char* child, const char* frame) {
        return std::string(R"({"name": ")") + child +
               R"(", "components": [{"type": "SpriteRenderer", "sprite": "sprites/cut/atlas.xml#)" + frame +
               R"("}]})";
    };
    // Child a names the good frame, b the one outside the picture and c the one that was cut off.
    ASSERT_TRUE(engine::store::WriteFileAtomic(root / "chars/cut-hero.json",
                                               R"({"name": "cut-hero", "components": [], "children": [)" +
                                                   part("a", "left") + "," + part("b", "off") + "," +
                                                   part("c", "right") + "]}"));

    auto templ = engine::res::Resources::Load<engine::res::Template>("chars/cut-hero");
    ASSERT_TRUE(templ);
    engine::GameObject* character = templ->Instantiate();
    ASSERT_NE(character, nullptr);
    const engine::gfx::Sprite left = SpriteOf(character, "a");
    ASSERT_TRUE(left) << "the frames before the fault are kept";
    // The index counts y from the top and the sprite's rectangle from the bottom: 64 - 0 - 10 =
    // 54.
    EXPECT_EQ(left.rect, (engine::Rect{20, 54, 10, 10}));
    // The width of 64 shows that imagePath was read although its element is never closed.
    EXPECT_EQ(left.texture->width(), 64) << "the picture the cut-short index names";
    EXPECT_FALSE(SpriteOf(character, "b")) << "a frame outside the picture is skipped, not cut to fit";
    EXPECT_FALSE(SpriteOf(character, "c")) << "the frame cut off";
}

} // namespace
} // namespace game
