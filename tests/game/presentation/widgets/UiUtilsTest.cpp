// The interface helpers: placing objects under a parent, sizing a picture to its sprite, and a
// download into an image that fails cleanly on a body that is no picture.
#include "game/presentation/widgets/UiUtils.h"

#include "../../online/OnlineTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {
using namespace game;

class UiUtilsTest : public onlinetest::OnlineTest {};

// Gives an object a rectangle. The size is relative to the anchors: with min equal to max it is
// the plain size, while with anchors from 0 to 1 it is added to the size of the parent.
engine::ui::RectTransform* Rect(engine::GameObject* go, engine::Vec2 min, engine::Vec2 max,
                                engine::Vec2 size) {
    auto* rect = engine::ui::RectTransform::Ensure(go);
    rect->SetAnchors(min, max);
    rect->SetSizeDelta(size);
    return rect;
}

TEST_F(UiUtilsTest, PlaceUnderStretchesAFullRectangleAndMovesAPlainObjectLocally) {
    auto* parent = engine::GameObject::Create("Parent");
    Rect(parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300});
    auto* full = engine::GameObject::Create("Full");
    // Stretched over the parent, but 50 wider and 20 lower than it. In a parent of 400 by 300 that
    // would be 450 by 280, so the exact 400 by 300 below shows that placing clears the difference.
    auto* rect = Rect(full, {0, 0}, {1, 1}, {50, -20});
    UiUtils::PlaceUnder(full, {0, 0, 0}, {1, 1, 1}, parent->transform(), false);
    EXPECT_EQ(full->transform()->parent(), parent->transform());
    EXPECT_FLOAT_EQ(rect->rect().width, 400);
    EXPECT_FLOAT_EQ(rect->rect().height, 300);

    auto* plain = engine::GameObject::Create("Plain");
    // Without a rectangle the given position and scale are applied as local values, including the
    // depth.
    UiUtils::PlaceUnder(plain, {3, 4, 5}, {2, 2, 2}, parent->transform(), false);
    EXPECT_FLOAT_EQ(plain->transform()->localPosition().y, 4);
    EXPECT_FLOAT_EQ(plain->transform()->localPosition().z, 5);
    EXPECT_FLOAT_EQ(plain->transform()->localScale().x, 2);
}

TEST_F(UiUtilsTest, ImageHeightFollowsItsSprite) {
    auto* go = engine::GameObject::Create("Picture");
    auto* rect = Rect(go, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 10});
    auto* image = go->AddComponent<engine::ui::Image>();
    UiUtils::SetImageHeightByAspect(image);
    EXPECT_FLOAT_EQ(rect->rect().height, 10) << "no sprite: unchanged";
    image->sprite =
        engine::gfx::Sprite::FromTexture(engine::gfx::Texture::Solid(200, 100, engine::Color::White()));
    // The width stays and the height follows the sprite: 300 * 100 / 200 = 150.
    UiUtils::SetImageHeightByAspect(image);
    EXPECT_FLOAT_EQ(rect->rect().height, 150);
}

TEST_F(UiUtilsTest, ADownloadThatIsNoPictureFailsWithoutTouchingTheImage) {
    test::HttpTestServer server;
    // Answers with status 200 and an image type, so this download fails only when the body is
    // decoded. The other route already fails by its status.
    server.Route("/broken.png", onlinetest::Page(200, "no picture", "image/png"));
    server.Route("/missing.png", test::Response::Status(404));
    auto* go = engine::GameObject::Create("Picture");
    Rect(go, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 10});
    // Both downloads share this image, so the second also checks that the first left no sprite
    // behind.
    auto* image = go->AddComponent<engine::ui::Image>();
    for (const char* path : {"/broken.png", "/missing.png"}) {
        int done = 0, failed = 0;
        image->StartCoroutine(UiUtils::DownloadImageInto(
            image, server.Url(path), [&] { ++done; }, [&] { ++failed; }, false));
        // Waits for whichever callback comes first; the counts then tell which one it was and that
        // it ran once.
        ASSERT_TRUE(FramesUntil([&] { return done + failed > 0; }, std::chrono::seconds(5))) << path;
        EXPECT_EQ(failed, 1) << path;
        EXPECT_EQ(done, 0) << path;
        EXPECT_FALSE(image->sprite) << path;
    }
}

} // namespace
