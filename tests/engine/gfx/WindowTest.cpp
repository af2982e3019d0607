#include "engine/gfx/Window.h"

#include "GfxFixture.h"
#include "engine/gfx/EventPump.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Renderer.h"

#include <SDL.h>
#include <cstdlib>

using namespace engine;
using namespace engine::gfx;

TEST(LetterboxTest, WindowPointsMapToScreenPointsThroughTheBars) {
    struct Case {
        Vec2 window, point, screen;
    };
    const Case cases[] = {
        {{540, 960}, {0, 0}, {0, 1920}},   // same size: only y turns over
        {{1080, 960}, {270, 960}, {0, 0}}, // wide window: bars left and right, scale 0.5
        {{1080, 960}, {540, 480}, {540, 960}},
        {{540, 1920}, {0, 480}, {0, 1920}}, // tall window: bars above and below, scale 0.5
    };
    for (const auto& c : cases) {
        Vec2 logical{c.window.x == 540 && c.window.y == 960 ? 540.0f : 1080.0f,
                     c.window.x == 540 && c.window.y == 960 ? 960.0f : 1920.0f};
        Vec2 s = LetterboxToScreen(c.point, c.window, logical);
        EXPECT_NEAR(s.x, c.screen.x * logical.x / 1080.0f, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y * logical.y / 1920.0f, 1e-3f);
    }
}

TEST(FitWindowSizeTest, ATurnedWindowShrinksOntoTheDisplayKeepingItsShape) {
    struct Case {
        Vec2 size, bounds, fitted;
    };
    const Case cases[] = {
        {{1728, 972}, {1080, 1920}, {1080, 607}}, // a tall display's portrait window, turned
        {{972, 1728}, {1920, 1080}, {607, 1080}}, // and back on a wide one
        {{480, 270}, {1024, 768}, {480, 270}},    // fits: kept, never grown
        {{2000, 2000}, {1000, 500}, {500, 500}},  // both sides over: the tighter one rules
        {{1728, 972}, {0, 0}, {1728, 972}},       // no known display: kept
    };
    for (const auto& c : cases) {
        const Vec2 fitted = FitWindowSize(c.size, c.bounds);
        EXPECT_EQ(fitted.x, c.fitted.x) << c.size.x << "x" << c.size.y << " in " << c.bounds.x;
        EXPECT_EQ(fitted.y, c.fitted.y) << c.size.x << "x" << c.size.y << " in " << c.bounds.x;
    }
}

namespace {
class WindowTest : public gfxtest::GfxTest {};
} // namespace

TEST_F(WindowTest, OpensOnTheDummyDriverDrawsAndTurns) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Window& w = Window::Instance();
    ASSERT_TRUE(w.Open({"test", false, 270, 480}));
    ASSERT_NE(w.target(), nullptr);
    EXPECT_EQ(w.target()->width(), 1080);
    MakeCamera();
    MakeSquare({0, 0, 0}, gfxtest::RED);
    Frames(2);
    EXPECT_GT(Renderer::Instance()->stats().drawCalls, 0);
    EXPECT_TRUE(gfxtest::Near(PixelAtWorld(0, 0), gfxtest::RED)); // the capture pass drew too

    int sizeEvents = 0;
    w.onScreenSizeChange.Connect([&](int width, int height) {
        ++sizeEvents;
        EXPECT_EQ(width, 1920);
        EXPECT_EQ(height, 1080);
    });
    w.SetOrientation(ScreenOrientation::LANDSCAPE_LEFT);
    w.SetOrientation(ScreenOrientation::LANDSCAPE_RIGHT); // same size: no size event
    EXPECT_EQ(sizeEvents, 1);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w.sdlWindow(), &ww, &wh);
    EXPECT_EQ(ww, 480);
    EXPECT_EQ(wh, 270);
    EXPECT_EQ(w.target()->width(), 1920);
    Frames(1);
    EXPECT_EQ(Capture::LastFrame()->w, 1920);

    // SDL maps pointer events through the letterbox; the screen point turns y over.
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.windowID = SDL_GetWindowID(w.sdlWindow());
    click.button.x = 60, click.button.y = 30; // window pixels: the 480x270 window shows 1920x1080
    SDL_PushEvent(&click);
    Frames(1);
    Vec2 p;
    bool found = false;
    for (const auto& e : EventPump::Instance()->frameEvents())
        if (e.type == SDL_MOUSEBUTTONDOWN && w.ScreenPointOf(e, p)) found = true;
    ASSERT_TRUE(found);
    EXPECT_NEAR(p.x, 60 * 4, 1);
    EXPECT_NEAR(p.y, 1080 - 30 * 4, 1);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.x = 0.25f, finger.tfinger.y = 0.75f;
    ASSERT_TRUE(w.ScreenPointOf(finger, p));
    EXPECT_EQ(p, (Vec2{480, 270}));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(w.ScreenPointOf(key, p));

    Engine::Instance().Shutdown(); // closes the window and turns back to portrait
    EXPECT_FALSE(w.isOpen());
    EXPECT_EQ(w.orientation(), ScreenOrientation::PORTRAIT);
}

TEST_F(WindowTest, PumpDeliversEventsAndAQuitStopsTheRun) {
    EventPump* pump = EventPump::Instance();
    ASSERT_NE(pump, nullptr);
    std::vector<Uint32> seen;
    int quits = 0;
    pump->onEvent.Connect([&](const SDL_Event& e) { seen.push_back(e.type); });
    pump->onQuit.Connect([&] { ++quits; });
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    pump->Inject(key);
    pump->Inject(quit);
    EXPECT_EQ(Engine::Instance().Run(10), 1); // stops after the frame that saw the quit
    EXPECT_EQ(seen, (std::vector<Uint32>{SDL_KEYDOWN, SDL_QUIT}));
    EXPECT_EQ(pump->frameEvents().size(), 2u);
    EXPECT_EQ(quits, 1);
    Frames(1);
    EXPECT_TRUE(pump->frameEvents().empty());
}
