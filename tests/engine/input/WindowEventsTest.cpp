// Window events on their real road: SDL's queue (SDL_PushEvent, as the window system's events
// arrive) -> the event pump -> InputSystem -> the frame's touches, keys and lanes, each with the
// moment it happened on the run's clock. A window on SDL's dummy video driver, real clock.

#include "engine/core/Engine.h"
#include "engine/core/StandardSystems.h"
#include "engine/gfx/EventPump.h"
#include "engine/gfx/Graphics.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/SdlEventTime.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <SDL.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <thread>

using namespace engine;
using namespace engine::input;

// The result is clockNow minus the event's age in seconds, held between earliest and clockNow, so
// an event is dated neither in the future nor before the previous frame.
TEST(SdlEventTimeTest, AnEventsAgeCarriesItOntoTheRunClockInsideTheFrame) {
    struct Case {
        const char* what;
        std::uint32_t eventTicks;
        std::uint64_t nowTicks;
        double clockNow, earliest, expected;
    };
    // An age of 5000 - 4988 = 12 ms gives 10 - 0.012 = 9.988. An age of 1000 ms would give 9.0 and
    // is raised to 9.98. Across the wrap, the event's stamp is 10 ticks before 2^32 and now is 4
    // past it, so the age is 14 ms and the time 9.986. If earliest lies after clockNow, clockNow
    // wins.
    const Case cases[] = {
        {"just now", 5000, 5000, 10.0, 9.98, 10.0},
        {"12 ms old", 4988, 5000, 10.0, 9.98, 9.988},
        {"older than the previous frame", 4000, 5000, 10.0, 9.98, 9.98},
        {"stamped after SDL_GetTicks was read", 5003, 5000, 10.0, 9.98, 10.0},
        {"across the 32-bit wrap", 0xFFFFFFF6u, 0x100000004ull, 10.0, 9.9, 9.986},
        {"previous frame later than now", 5000, 5000, 10.0, 11.0, 10.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SdlEventTime(c.eventTicks, c.nowTicks, c.clockNow, c.earliest), c.expected, 1e-9)
            << c.what;
}

namespace {
class WindowEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the window opens, since SDL reads the variable when its video part
        // starts.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The engine is one shared instance; this ends whatever run an earlier test left behind.
        Engine::Instance().Shutdown();
        EngineConfig config;
        config.headless = false; // the real clock, which SDL's stamps share
        Engine::Instance().Init(config);
        InstallStandardSystems();
        gfx::GraphicsConfig graphics;
        graphics.window = {"input test", false, 270, 480}; // a quarter of the 1080x1920 screen
        gfx::Graphics::Install(graphics);
        ASSERT_TRUE(gfx::Window::Instance().isOpen());
        // Runs one frame up front, so that the events of a test fall between two frames.
        Engine::Instance().Step();
    }
    void TearDown() override {
        Engine::Instance().Shutdown();
        Time::Reset();
    }
    // Takes a copy, so a caller can change its event and push it again. SDL_PushEvent returns 1
    // when the event was queued and 0 when a filter dropped it, so a filtered event fails here
    // too.
    static void Push(SDL_Event e) {
        e.common.timestamp = 0; // SDL stamps it
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Searches by finger id because lane touches made from keys share the list with the mouse.
    // Gives null when the finger is absent, so callers assert before they use it.
    static const Touch* Finger(int id) {
        for (const Touch& t : Input::touches())
            if (t.fingerId == id) return &t;
        return nullptr;
    }
};
} // namespace

TEST_F(WindowEventsTest, MouseAndKeysFromTheQueueReachInputWithTheirOwnTime) {
    // Places the four lanes on the screen. The J key presses lane 2, which also appears as a touch
    // with the id LANE_FINGER_BASE + 2.
    Input::SetLaneTouchPositions({Vec2{100, 200}, Vec2{300, 200}, Vec2{500, 200}, Vec2{700, 200}});
    const double frameBefore = Time::realtimeSinceStartup();
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    // SDL uses the window id to find the renderer whose logical scaling applies to the event.
    click.button.windowID = SDL_GetWindowID(gfx::Window::Instance().sdlWindow());
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 135; // window pixels; SDL gives the game logical ones (x4)
    click.button.y = 120;
    Push(click);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_J;
    Push(key);
    // The events wait in the queue while the game is busy elsewhere.
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    Engine::Instance().Step();
    const double now = Time::realtimeSinceStartup();

    const Touch* mouse = Finger(0);
    ASSERT_NE(mouse, nullptr) << "the left button is touch 0";
    EXPECT_EQ(mouse->phase, TouchPhase::Began);
    EXPECT_NEAR(mouse->position.x, 540, 1);
    // 120 window pixels from the top are 480 logical ones, and y is counted from the bottom.
    EXPECT_NEAR(mouse->position.y, 1920 - 480, 1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::J));
    EXPECT_TRUE(Input::GetLaneDown(2));
    const Touch* lane = Finger(LANE_FINGER_BASE + 2);
    ASSERT_NE(lane, nullptr);
    for (const Touch* t : {mouse, lane}) {
        SCOPED_TRACE(t->fingerId);
        EXPECT_GE(t->time, frameBefore) << "not before the previous frame";
        // The events were pushed before the 40 ms sleep, so they are at least about that old. The
        // 30 ms bound leaves room for SDL's whole-millisecond stamps, while a time taken when the
        // frame read them would lie too close to now.
        EXPECT_LT(t->time, now - 0.03) << "when it was pushed, not when the frame read it";
    }
}

TEST_F(WindowEventsTest, ClicksFollowTheScreenWhenItTurns) {
    gfx::Window::Instance().SetOrientation(gfx::ScreenOrientation::LANDSCAPE_LEFT); // 1920 x 1080
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.windowID = SDL_GetWindowID(gfx::Window::Instance().sdlWindow());
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 60; // the 480x270 window shows the 1920x1080 screen: x4
    click.button.y = 30;
    Push(click);
    Engine::Instance().Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_NEAR(Input::GetTouch(0).position.x, 240, 1);
    // 30 * 4 = 120 from the top of a screen now 1080 high. With the upright height of 1920 still
    // in use, y would come out as 1800.
    EXPECT_NEAR(Input::GetTouch(0).position.y, 1080 - 120, 1);
}

TEST_F(WindowEventsTest, AClickFocusesATextFieldAndTypedTextGoesIntoIt) {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<ui::CanvasScaler>();
    auto* box = GameObject::Create("Name", canvas->transform());
    auto* rect = box->AddComponent<ui::RectTransform>();
    // Anchors at opposite corners with no extra size make the field fill the canvas, so the click
    // at the window's centre hits it.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    box->AddComponent<ui::Image>();
    auto* field = box->AddComponent<ui::InputField>();
    field->textComponent = GameObject::Create("Text", box->transform())->AddComponent<ui::Text>();
    // Gives the canvas and its layout a frame before the click needs them.
    Engine::Instance().Step();

    SDL_Event click{};
    click.button.windowID = SDL_GetWindowID(gfx::Window::Instance().sdlWindow());
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 135;
    click.button.y = 240;
    click.type = SDL_MOUSEBUTTONDOWN;
    Push(click);
    click.type = SDL_MOUSEBUTTONUP;
    Push(click);
    Engine::Instance().Step();
    // Press and release were queued together, but a touch shows Began in one frame and Ended in
    // the next, so the click needs two steps to finish.
    Engine::Instance().Step();
    ASSERT_TRUE(field->isFocused());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "Ost\xC3\xA9");
    Push(text);
    Engine::Instance().Step();
    EXPECT_EQ(field->text(), "Ost\xC3\xA9");
}

TEST_F(WindowEventsTest, HeadlessRunsLeaveEventTimesUnknown) {
    // Headless runs keep a virtual clock that SDL's wall-clock stamps do not share.
    Engine::Instance().Shutdown();
    EngineConfig config;
    Engine::Instance().Init(config);
    InstallStandardSystems();
    gfx::Graphics::Install();
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.common.timestamp = 1234;
    click.button.button = SDL_BUTTON_LEFT;
    // Inject does not go through SDL's queue, where SDL_PushEvent would replace the stamp of 1234
    // with a current one.
    gfx::EventPump::Instance()->Inject(click);
    Engine::Instance().Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // A negative time stands for unknown.
    EXPECT_LT(Input::GetTouch(0).time, 0);
}
