#pragma once
// A headless engine with one scaled canvas (640 x 1137.78 reference units on the 1080 x 1920
// screen, 1.6875 pixels per unit) and helpers to build rectangles, images and buttons and to
// touch the screen.

#include "engine/core/Objects.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace uitest {

/// Screen pixels per canvas unit with the default scaler on the portrait screen.
inline constexpr float SCALE = 1080.0f / 640.0f;

class UiTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas("Canvas", 0);
    }

    /// A root canvas with the default scaler.
    engine::ui::Canvas* MakeCanvas(const std::string& name, int sortingOrder) {
        auto* go = engine::GameObject::Create(name);
        auto* c = go->AddComponent<engine::ui::Canvas>();
        go->AddComponent<engine::ui::CanvasScaler>();
        c->sortingOrder = sortingOrder;
        c->UpdateLayout();
        return c;
    }
    /// A child whose rectangle is `r` in canvas units from the parent's lower-left corner.
    static engine::GameObject* MakeRect(engine::Component* parent, engine::Rect r,
                                        const std::string& name = "rect") {
        auto* go = engine::GameObject::Create(name, parent->transform());
        auto* rt = go->AddComponent<engine::ui::RectTransform>();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({r.width, r.height});
        rt->SetAnchoredPosition({r.x, r.y});
        return go;
    }
    /// A child filling the parent.
    static engine::GameObject* MakeStretched(engine::Component* parent, const std::string& name = "fill") {
        auto* go = engine::GameObject::Create(name, parent->transform());
        auto* rt = go->AddComponent<engine::ui::RectTransform>();
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        return go;
    }
    static engine::ui::Image* MakeImage(engine::Component* parent, engine::Rect r,
                                        engine::Color color = engine::Color::White(),
                                        const std::string& name = "image") {
        auto* image = MakeRect(parent, r, name)->AddComponent<engine::ui::Image>();
        image->color = color;
        return image;
    }
    /// A button with an image; each click adds one to `clicks`.
    static engine::ui::Button* MakeButton(engine::Component* parent, engine::Rect r, int* clicks,
                                          const std::string& name = "button") {
        auto* image = MakeImage(parent, r, engine::Color::White(), name);
        auto* button = image->gameObject()->AddComponent<engine::ui::Button>();
        if (clicks) button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    /// A canvas point (units from the canvas's lower-left corner) in screen pixels.
    static engine::Vec2 Screen(engine::Vec2 units) { return units * SCALE; }

    static void Down(int finger, engine::Vec2 screen) {
        engine::input::InputSystem::Instance()->Push(engine::input::InputEvent::TouchDown(finger, screen));
    }
    static void Move(int finger, engine::Vec2 screen) {
        engine::input::InputSystem::Instance()->Push(engine::input::InputEvent::TouchMove(finger, screen));
    }
    static void Up(int finger) {
        engine::input::InputSystem::Instance()->Push(engine::input::InputEvent::TouchUp(finger));
    }
    /// Touches a canvas point and lifts, one frame each.
    void Tap(engine::Vec2 units, int finger = 0) {
        Down(finger, Screen(units));
        Frames(1);
        Up(finger);
        Frames(1);
    }
    /// Presses at `from`, moves to `to` in `steps` frames and lifts (canvas units).
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 5, int finger = 0) {
        Down(finger, Screen(from));
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Move(finger, Screen(from + (to - from) * (static_cast<float>(i) / steps)));
            Frames(1);
        }
        Up(finger);
        Frames(1);
    }

    engine::ui::Canvas* canvas = nullptr;
};

/// Vectors within a tolerance.
inline ::testing::AssertionResult Near(engine::Vec2 a, engine::Vec2 b, float tolerance = 0.01f) {
    if (std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ") vs (" << b.x << ", " << b.y << ")";
}

} // namespace uitest
