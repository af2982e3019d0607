#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <array>

using namespace engine;
using namespace engine::ui;

namespace {

class EventSystemTest : public uitest::UiTest {};

// Destroys its object at once when pressed.
class DestroyOnDown : public Component, public IPointerDownHandler {
public:
    ENGINE_COMPONENT(DestroyOnDown)
    void OnPointerDown(PointerEventData&) override { DestroyImmediate(gameObject()); }
};

TEST_F(EventSystemTest, ClickGoesToTheTopmostButtonOnly) {
    int below = 0, above = 0, back = 0;
    MakeButton(canvas, {100, 100, 200, 100}, &below, "below");
    Button* top = MakeButton(canvas, {150, 100, 200, 100}, &above, "above"); // later sibling: on top
    // Its label is what the touch hits; the click goes up to the button.
    MakeStretched(top, "label")->AddComponent<Text>()->SetText("Go");
    // Made later but with a lower sorting order: below the main canvas.
    Canvas* backCanvas = MakeCanvas("Back", -5);
    MakeButton(backCanvas, {0, 0, 640, 1137}, &back, "back button");

    Tap({200, 150}); // where both buttons lie
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(back, 0);
    Tap({120, 150}); // only the lower one
    EXPECT_EQ(below, 1);
    Tap({500, 800}); // nothing of the main canvas
    EXPECT_EQ(back, 1);

    backCanvas->sortingOrder = 5;
    Tap({200, 150});
    EXPECT_EQ(back, 2);
    EXPECT_EQ(above, 1);
}

TEST_F(EventSystemTest, TouchesOnTheUiAreTakenFromPlay) {
    int clicks = 0;
    MakeButton(canvas, {0, 0, 200, 200}, &clicks);
    Down(0, Screen({100, 100})); // on the button
    Down(1, Screen({400, 800})); // on nothing
    Frames(1);
    EXPECT_TRUE(EventSystem::IsTouchTaken(0));
    EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
    EXPECT_FALSE(EventSystem::IsTouchTaken(1));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(1));

    // Slid off the button, the touch still belongs to the UI, and it does not click.
    Move(0, Screen({400, 400}));
    Frames(1);
    EXPECT_TRUE(EventSystem::IsTouchTaken(0));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(0));
    Up(0);
    Up(1);
    Frames(1);
    EXPECT_TRUE(EventSystem::IsTouchTaken(0)); // the frame it ends in still
    EXPECT_EQ(clicks, 0);
    Frames(1);
    EXPECT_FALSE(EventSystem::IsTouchTaken(0));

    // A held lane key touches its lane point, over the button too, but it is a key: the UI
    // neither takes it nor clicks.
    std::array<Vec2, input::LANE_COUNT> lanes;
    lanes.fill(Screen({100, 100}));
    input::Input::SetLaneTouchPositions(lanes);
    auto* inputSystem = input::InputSystem::Instance().get();
    inputSystem->Push(input::InputEvent::Key(input::KeyCode::D, true));
    Frames(1);
    ASSERT_EQ(input::Input::touchCount(), 1);
    EXPECT_FALSE(EventSystem::IsTouchTaken(input::Input::GetTouch(0).fingerId));
    inputSystem->Push(input::InputEvent::Key(input::KeyCode::D, false));
    Frames(2);
    EXPECT_EQ(clicks, 0);
    input::Input::ClearLaneTouchPositions();
}

TEST_F(EventSystemTest, MaskedOutPartOfAButtonIsNotClickable) {
    int clicks = 0, under = 0;
    MakeButton(canvas, {0, 0, 640, 1137}, &under, "under");
    auto* mask = MakeImage(canvas, {100, 100, 200, 200}, Color::White(), "mask");
    mask->gameObject()->AddComponent<RectMask>();
    MakeButton(mask, {100, 50, 200, 100}, &clicks); // sticks out right of the mask

    Tap({250, 200}); // visible part
    EXPECT_EQ(clicks, 1);
    Tap({350, 200}); // clipped part: passes to what lies below
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(under, 1);
}

TEST_F(EventSystemTest, NonInteractableButtonsDoNotClickButStillBlock) {
    int clicks = 0, under = 0;
    MakeButton(canvas, {0, 0, 640, 1137}, &under, "under");
    Button* button = MakeButton(canvas, {100, 100, 200, 100}, &clicks);
    auto* image = button->GetComponent<Image>();

    button->interactable = false;
    Frames(10); // the tint fades over a tenth of a second
    EXPECT_EQ(button->currentSelectionState(), SelectionState::DISABLED);
    EXPECT_EQ(image->tint(), button->colors.disabledColor);
    Tap({200, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(under, 0);
    button->Press();
    EXPECT_EQ(clicks, 0);

    // Interactable again but in a group that turns interaction off.
    button->interactable = true;
    auto* group = button->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap({200, 150});
    EXPECT_EQ(clicks, 0);

    // A group that lets raycasts through hands the touch to what lies below.
    group->interactable = true;
    group->blocksRaycasts = false;
    Tap({200, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(under, 1);

    group->blocksRaycasts = true;
    Tap({200, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PressedTintWhileHeldInside) {
    int clicks = 0;
    Button* button = MakeButton(canvas, {100, 100, 200, 100}, &clicks);
    button->colors.fadeDuration = 0;
    auto* image = button->GetComponent<Image>();
    Frames(1);
    EXPECT_EQ(image->tint(), button->colors.normalColor);
    Down(0, Screen({150, 150}));
    Frames(1);
    EXPECT_EQ(image->tint(), button->colors.pressedColor);
    Move(0, Screen({500, 500})); // off the button: no longer pressed
    Frames(2);
    EXPECT_EQ(image->tint(), button->colors.normalColor);
    Move(0, Screen({150, 150}));
    Frames(1);
    EXPECT_EQ(image->tint(), button->colors.pressedColor);
    Up(0);
    Frames(2);
    EXPECT_EQ(image->tint(), button->colors.normalColor);
    EXPECT_EQ(clicks, 1); // went back inside before lifting
}

// A widget made before its graphic tints the graphic added frames later, and once that one is
// destroyed, the other graphic on its object.
TEST_F(EventSystemTest, AButtonFindsAGraphicAddedLaterAndAnotherWhenItsOwnGoes) {
    GameObject* go = MakeRect(canvas, {100, 100, 200, 100}, "late");
    auto* button = go->AddComponent<Button>();
    button->interactable = false;
    button->colors.fadeDuration = 0;
    Frames(5);
    EXPECT_EQ(button->targetGraphic(), nullptr);
    auto* image = go->AddComponent<Image>();
    Frames(2);
    EXPECT_EQ(button->targetGraphic(), image);
    EXPECT_EQ(image->tint(), button->colors.disabledColor);
    auto* label = go->AddComponent<Text>();
    Frames(2);
    EXPECT_EQ(label->tint(), Color::White());
    Destroy(image);
    Frames(2);
    EXPECT_EQ(button->targetGraphic(), label);
    EXPECT_EQ(label->tint(), button->colors.disabledColor);
}

TEST_F(EventSystemTest, DraggingAScrollViewDoesNotClickItsButtons) {
    auto* view = MakeImage(canvas, {0, 0, 640, 400}, Color::White(), "view");
    view->gameObject()->AddComponent<RectMask>();
    auto* scroll = view->gameObject()->AddComponent<ScrollView>();
    auto* content = MakeRect(view, {0, 0, 640, 1200}, "content")->GetComponent<RectTransform>();
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->horizontal = false;
    scroll->inertia = false;
    int clicks = 0;
    MakeButton(content->GetComponent<RectTransform>(), {100, 1000, 300, 150}, &clicks);

    Drag({200, 250}, {200, 350}); // up by 100 units, starting on the button
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->anchoredPosition().y, 100, 0.5f);

    Tap({200, 320}); // the button moved up with the content
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, HandlersMayDestroyWhatTheyTouch) {
    int clicks = 0;
    Button* closing = MakeButton(canvas, {0, 0, 200, 200}, &clicks);
    MakeStretched(closing, "label")->AddComponent<Text>()->SetText("Close");
    closing->onClick.AddListener([closing] { DestroyImmediate(closing->gameObject()); });
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(GameObject::Find("button"), nullptr);

    auto* vanishing = MakeImage(canvas, {300, 0, 200, 200}, Color::White(), "vanishing");
    vanishing->gameObject()->AddComponent<DestroyOnDown>();
    MakeStretched(vanishing, "label")->AddComponent<Text>()->SetText("Gone");
    Down(0, Screen({400, 100}));
    Frames(1);
    EXPECT_EQ(GameObject::Find("vanishing"), nullptr);
    EXPECT_TRUE(EventSystem::IsTouchTaken(0));
    Up(0);
    Frames(2);
}

} // namespace
