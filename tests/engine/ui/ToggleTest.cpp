/*
 * Taps on toggles through simulated touches and checks their state, check mark and group.
 * MakeToggle wires each toggle to a shared log, so a test can count the changes that were
 * announced as well as read the final state. Groups are checked after a frame or a tap, and after
 * direct calls.
 */
#include "engine/ui/Toggle.h"

#include "UiFixture.h"
#include "engine/ui/ToggleGroup.h"

#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

class ToggleTest : public uitest::UiTest {
protected:
    Toggle* MakeToggle(float x, ToggleGroup* group) {
        auto* box = MakeImage(canvas, {x, 100, 100, 100}, Color::White(), "toggle");
        auto* toggle = box->gameObject()->AddComponent<Toggle>();
        auto* check = MakeStretched(box, "check")->AddComponent<Image>();
        toggle->SetGraphic(check);
        toggle->SetGroup(group);
        toggle->onValueChanged.AddListener([this, toggle](bool on) { log.push_back({toggle, on}); });
        return toggle;
    }
    std::vector<std::pair<Toggle*, bool>> log;
};

TEST_F(ToggleTest, ClicksFlipAToggleAndItsCheckMark) {
    Toggle* t = MakeToggle(100, nullptr);
    // The box spans 100 to 200 on both axes, so this point is its centre.
    Tap({150, 150});
    EXPECT_TRUE(t->isOn());
    EXPECT_TRUE(static_cast<Image*>(t->graphic())->enabled());
    Tap({150, 150});
    EXPECT_FALSE(t->isOn());
    EXPECT_FALSE(static_cast<Image*>(t->graphic())->enabled());
    EXPECT_EQ(log.size(), 2u);
    t->SetIsOnWithoutNotify(true);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ToggleTest, AGroupKeepsOneToggleOn) {
    auto* group = GameObject::Create("tabs")->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle(0, group);
    Toggle* b = MakeToggle(200, group);
    Toggle* c = MakeToggle(400, group);
    Frames(1); // the group starts with none on and turns the first on
    EXPECT_TRUE(a->isOn());

    Tap({450, 150});
    EXPECT_TRUE(c->isOn());
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(b->isOn());
    Tap({450, 150}); // the one that is on stays on
    EXPECT_TRUE(c->isOn());
    EXPECT_EQ(group->ActiveToggles().size(), 1u);

    group->allowSwitchOff = true;
    // With switching off allowed, the same tap that left c on above now turns it off.
    Tap({450, 150});
    EXPECT_FALSE(group->AnyTogglesOn());
    b->SetIsOn(true);
    group->allowSwitchOff = false;
    // Clears b although allowSwitchOff is false again; the check follows with no frame in between.
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
}

} // namespace
