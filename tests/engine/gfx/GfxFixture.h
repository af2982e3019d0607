#pragma once
// A headless engine with rendering installed and every frame drawn off-screen, plus helpers to
// build a scene whose camera shows 100 screen pixels per world unit with (0, 0) at the screen
// centre (540, 960).

#include "engine/gfx/Camera.h"
#include "engine/gfx/Capture.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace gfxtest {

class GfxTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::gfx::Graphics::Install();
        engine::gfx::Capture::SetContinuous(true);
    }
    /// A main camera at the origin, 100 px per unit, on a dark grey background.
    engine::gfx::Camera* MakeCamera(engine::Color background = engine::Color::FromBytes(20, 20, 20)) {
        auto* go = engine::GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<engine::gfx::Camera>();
        cam->orthographicSize = 9.6f;
        cam->backgroundColor = background;
        return cam;
    }
    /// A sprite renderer of a solid 100x100 texture (one unit square) at a world position.
    engine::gfx::SpriteRenderer* MakeSquare(engine::Vec3 at, engine::Color color, int order = 0) {
        auto* go = engine::GameObject::Create("square");
        go->transform()->SetPosition(at);
        auto* r = go->AddComponent<engine::gfx::SpriteRenderer>();
        r->sprite = engine::gfx::Sprite::FromTexture(engine::gfx::Texture::Solid(100, 100, color));
        r->sortingOrder = order;
        return r;
    }
    /// The captured pixel at a world point (through the test camera).
    static engine::Color PixelAtWorld(float x, float y) {
        return engine::gfx::Capture::GetPixel(static_cast<int>(540 + x * 100),
                                              static_cast<int>(960 + y * 100));
    }
};

/// Channels within a tolerance of 2/255.
inline ::testing::AssertionResult Near(engine::Color actual, engine::Color expected,
                                       float tolerance = 2.5f / 255) {
    auto close = [&](float a, float b) { return std::abs(a - b) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << actual.r * 255 << ", " << actual.g * 255 << ", " << actual.b * 255 << ", "
           << actual.a * 255 << ") expected (" << expected.r * 255 << ", " << expected.g * 255 << ", "
           << expected.b * 255 << ", " << expected.a * 255 << ")";
}

inline const engine::Color RED{1, 0, 0, 1};
inline const engine::Color GREEN{0, 1, 0, 1};
inline const engine::Color BLUE{0, 0, 1, 1};
inline const engine::Color BACKGROUND = engine::Color::FromBytes(20, 20, 20);

} // namespace gfxtest
