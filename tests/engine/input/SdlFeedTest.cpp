/*
 * Builds SDL events by hand, passes them to InputSystem::Feed, runs a frame and reads the outcome
 * through Input. Fed events take effect when the next frame runs, so the tests feed first, call
 * Frames(1), then check. Phases() gives the frame's touches as one string in list order, such as
 * "0:Began 1:Stationary". Expected positions are in the 1080x1920 logical screen with y going up,
 * while the events carry window pixels for the mouse and fractions of the window for fingers.
 */
#include "InputTestSupport.h"

using namespace engine;
using namespace engine::input;
using inputtest::Phases;

namespace {
class SdlFeedTest : public inputtest::InputTest {};

SDL_Event MouseButton(bool down, int x, int y, std::uint8_t button = SDL_BUTTON_LEFT,
                      std::uint32_t which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}
SDL_Event MouseMotion(int x, int y, std::uint32_t which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}
// x and y are fractions of the window with y going down. The device defaults to an ordinary touch
// device, so a test must pass SDL_MOUSE_TOUCHID to imitate a finger that SDL made from the mouse.
SDL_Event Finger(std::uint32_t type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event Key(bool down, SDL_Scancode code, int repeat = 0) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.repeat = static_cast<std::uint8_t>(repeat);
    return e;
}
} // namespace

TEST_F(SdlFeedTest, LeftMouseButtonIsFingerZeroInScreenSpace) {
    InputSystem::Feed(MouseButton(true, 540, 0));
    Frames(1);
    ASSERT_EQ(Phases(), "0:Began");
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(540, 1920)) << "window y down becomes screen y up";
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(540, 1920));

    InputSystem::Feed(MouseMotion(600, 1920));
    Frames(1);
    EXPECT_EQ(Phases(), "0:Moved");
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(600, 0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    InputSystem::Feed(MouseButton(true, 600, 1920, SDL_BUTTON_RIGHT));
    InputSystem::Feed(MouseButton(false, 600, 1920));
    Frames(1);
    EXPECT_EQ(Phases(), "0:Ended") << "only the left button touches";
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));

    InputSystem::Feed(MouseMotion(10, 10));
    InputSystem::Feed(MouseButton(true, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Frames(1);
    EXPECT_EQ(Phases(), "") << "moving without a button, and mouse events made from fingers, touch nothing";
    // The motion to y 10 gives 1920 - 10 = 1910. Had the finger-made press at (5, 5) counted, this
    // would read (5, 1915).
    EXPECT_EQ(Input::mousePosition(), Vec2(10, 1910));
}

TEST_F(SdlFeedTest, FingersGetSmallReusedIdsAndScaleToTheLogicalScreen) {
    InputSystem::Feed(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
    InputSystem::Feed(Finger(SDL_FINGERDOWN, 42, 0.0f, 1.0f));
    // A finger made from the mouse is dropped, or one click would show up as two touches.
    InputSystem::Feed(Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f, SDL_MOUSE_TOUCHID));
    Frames(1);
    ASSERT_EQ(Phases(), "0:Began 1:Began");
    // 0.5 * 1080 = 540 and (1 - 0.25) * 1920 = 1440.
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(540, 1440));
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(0, 0));

    InputSystem::Feed(Finger(SDL_FINGERUP, 9001, 0.5f, 0.25f));
    InputSystem::Feed(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    Frames(1);
    EXPECT_EQ(Phases(), "0:Ended 1:Stationary") << "the new finger takes id 0 once the old end is shown";
    Frames(1);
    EXPECT_EQ(Phases(), "1:Stationary 0:Began");
    // GetTouch takes a place in the list, not a finger id: place 1 holds the new finger, whose id
    // is 0.
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(540, 960));
}

TEST_F(SdlFeedTest, LetterboxedWindowMapsIntoTheDrawnScreen) {
    ScreenMapping m;
    m.windowSize = {1000, 1000};
    // The bars are (1000 - 562.5) / 2 = 218.75 pixels wide and the scale is 1080 / 562.5 = 1.92.
    // The click at (500, 500) becomes (500 - 218.75) * 1.92 = 540 and (1000 - 500) * 1.92 = 960.
    // The finger's 0.21875 counts from the window's edge, not the viewport's, so it lands on pixel
    // 218.75, logical x 0.
    m.viewportOrigin = {218.75f, 0};
    m.viewportSize = {562.5f, 1000};
    system().SetScreenMapping(m);
    InputSystem::Feed(MouseButton(true, 500, 500));
    InputSystem::Feed(Finger(SDL_FINGERDOWN, 1, 0.21875f, 1.0f));
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(540, 960));
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(0, 0));

    ScreenMapping broken;
    broken.viewportSize = {0, 1920};
    system().SetScreenMapping(broken);
    EXPECT_EQ(system().screenMapping().viewportSize, Vec2(562.5f, 1000)) << "a zero size is refused";
}

TEST_F(SdlFeedTest, KeysIgnoreRepeatsAndBackButtonIsEscape) {
    InputSystem::Feed(Key(true, SDL_SCANCODE_P));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::P));
    InputSystem::Feed(Key(true, SDL_SCANCODE_P, 1));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::P));
    EXPECT_TRUE(Input::GetKey(KeyCode::P));
    InputSystem::Feed(Key(false, SDL_SCANCODE_P));
    InputSystem::Feed(Key(true, SDL_SCANCODE_AC_BACK));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::P));
    EXPECT_TRUE(Input::GetBackKeyDown());

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    InputSystem::Feed(Key(true, SDL_SCANCODE_D));
    Frames(1);
    InputSystem::Feed(focus);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::D)) << "keys held when the focus goes are released";
    // No up event was fed for the back button pressed above, yet Escape must not read as held once
    // the focus is gone.
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}
