// The frame's layout pass visits only what changed: an unchanged frame lays out nothing, a change
// lays out its own subtree (not its siblings'), and what it lays out lands where a full layout
// would put it.

#include "UiFixture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;
using namespace engine::ui;
using uitest::Near;

class LayoutPassTest : public uitest::UiTest {
protected:
    // Objects laid out by the next frame.
    std::uint64_t LaidOutInNextFrame() {
        const std::uint64_t before = Canvas::LaidOutCount();
        Frames(1);
        return Canvas::LaidOutCount() - before;
    }
    // A stretched panel with `n` stretched children, each with one child pinned to its top-right
    // corner (so a new size moves it).
    GameObject* MakePanel(const std::string& name, int n) {
        auto* panel = MakeRect(canvas, {0, 0, 200, 200}, name);
        for (int i = 0; i < n; ++i) {
            auto* fill = MakeStretched(panel->GetComponent<RectTransform>(), name + "-fill");
            auto* corner = GameObject::Create("corner", fill->transform());
            auto* rt = corner->AddComponent<RectTransform>();
            rt->SetAnchors({1, 1}, {1, 1});
            rt->SetSizeDelta({10, 10});
        }
        return panel;
    }
    static Vec2 CornerWorld(GameObject* panel, int i) {
        return panel->transform()->GetChild(i)->GetChild(0)->position().xy();
    }
};

TEST_F(LayoutPassTest, AnUnchangedFrameLaysOutNothingAndAChangeOnlyItsSubtree) {
    auto* a = MakePanel("a", 2);
    auto* b = MakePanel("b", 20);
    Frames(1);
    EXPECT_EQ(LaidOutInNextFrame(), 0u);

    a->GetComponent<RectTransform>()->SetSizeDelta({300, 100});
    const std::uint64_t laid = LaidOutInNextFrame();
    EXPECT_GE(laid, 5u); // the panel, its two fills and their corners
    EXPECT_LT(laid, 20u) << "the untouched panel was laid out again";
    // Drawn from the transforms: the corners moved to the new top-right without anyone asking.
    EXPECT_TRUE(Near(CornerWorld(a, 1), Screen({300, 100}), 0.05f));
    EXPECT_TRUE(Near(CornerWorld(b, 19), Screen({200, 200}), 0.05f));
    EXPECT_EQ(LaidOutInNextFrame(), 0u);
}

// Each change that can move a rectangle is seen by the next pass, and only then.
TEST_F(LayoutPassTest, EveryKindOfChangeIsLaidOutInTheNextFrame) {
    auto* panel = MakePanel("p", 1);
    auto* rt = panel->GetComponent<RectTransform>();
    auto* other = MakeRect(canvas, {300, 300, 100, 100}, "other");
    auto* label = MakeRect(canvas, {0, 400, 100, 40}, "label")->AddComponent<Text>();
    Frames(1);
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"size",
         [&] {
             rt->SetSizeDelta({120, 80});
         }},
        {"anchors",
         [&] {
             rt->SetAnchors({0, 0}, {0.5f, 0.5f});
         }},
        {"pivot",
         [&] {
             rt->SetPivot({0.5f, 0.5f});
         }},
        {"position",
         [&] {
             rt->SetAnchoredPosition({5, 5});
         }},
        {"parent", [&] { panel->transform()->SetParent(other->transform(), false); }},
        {"active", [&] { panel->SetActive(false); }},
        {"active again", [&] { panel->SetActive(true); }},
        {"text", [&] { label->SetText("changed"); }},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_GT(LaidOutInNextFrame(), 0u) << c.what;
        EXPECT_EQ(LaidOutInNextFrame(), 0u) << c.what;
    }
    // After all of it the corner sits where a layout from scratch puts it.
    const Vec2 corner = CornerWorld(panel, 0);
    rt->SyncChain();
    panel->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>()->SyncTransform();
    panel->transform()
        ->GetChild(0)
        ->GetChild(0)
        ->gameObject()
        ->GetComponent<RectTransform>()
        ->SyncTransform();
    EXPECT_TRUE(Near(corner, CornerWorld(panel, 0), 0.01f));
}

// A branch that was hidden while its parent changed size is laid out when it shows again.
TEST_F(LayoutPassTest, AHiddenBranchCatchesUpWhenShown) {
    auto* panel = MakePanel("p", 2);
    auto* hidden = panel->transform()->GetChild(1)->gameObject();
    Frames(1);
    hidden->SetActive(false);
    panel->GetComponent<RectTransform>()->SetSizeDelta({400, 50});
    Frames(1);
    hidden->SetActive(true);
    Frames(1);
    EXPECT_TRUE(Near(CornerWorld(panel, 1), Screen({400, 50}), 0.05f));
}

// A grid places a child added after its first layout, and closes up when one goes.
TEST_F(LayoutPassTest, AGridReplacesItsCellsWhenTheyComeAndGo) {
    auto* grid = MakeRect(canvas, {0, 0, 300, 100}, "grid");
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = {100, 100};
    GameObject* cells[3];
    for (auto*& cell : cells) cell = MakeRect(grid->GetComponent<RectTransform>(), {0, 0, 10, 10}, "cell");
    Frames(1);
    // The cells' pivots are their lower-left corners.
    EXPECT_TRUE(Near(cells[2]->transform()->position().xy(), Screen({200, 0}), 0.05f));
    Destroy(cells[0]);
    Frames(2);
    EXPECT_TRUE(Near(cells[1]->transform()->position().xy(), Screen({0, 0}), 0.05f));
    auto* late = MakeRect(grid->GetComponent<RectTransform>(), {0, 0, 10, 10}, "late");
    Frames(1);
    EXPECT_TRUE(Near(late->transform()->position().xy(), Screen({200, 0}), 0.05f));
}

} // namespace
