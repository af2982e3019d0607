#include "engine/ui/RecyclingList.h"

#include "UiFixture.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RecyclingListCell.h"
#include "engine/ui/RecyclingListDataSource.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <functional>

using namespace engine;
using namespace engine::ui;

namespace {

// A row that shows its number.
class NumberCell : public RecyclingListCell {
public:
    ENGINE_COMPONENT(NumberCell)
    Ref<Text> label;
    int refreshed = 0;
    void RefreshCellView() override { ++refreshed; }
};

// Rows 0..count-1, each `height` high except every row for which `tall` holds.
class Rows : public Component, public IRecyclingListDataSource {
public:
    ENGINE_COMPONENT(Rows)
    int count = 0;
    float height = 100;
    std::function<bool(int)> tall;
    Ref<NumberCell> cellTemplate;
    int bound = 0;
    int GetNumberOfCells(RecyclingList&) override { return count; }
    float GetCellViewSize(RecyclingList&, int i) override { return tall && tall(i) ? 300 : height; }
    RecyclingListCell* GetCellView(RecyclingList& list, int i, int) override {
        auto* cell = static_cast<NumberCell*>(list.GetCellView(cellTemplate.Get()));
        cell->label->SetText(std::to_string(i));
        ++bound;
        return cell;
    }
};

// A 450-unit high view at (0, 100) with a recycling list; rows come from `rows`.
class RecyclingListTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto* view = MakeImage(canvas, {0, 100, 640, 450}, Color::White(), "list");
        view->gameObject()->AddComponent<RectMask>();
        auto* scroll = view->gameObject()->AddComponent<ScrollView>();
        scroll->horizontal = false;
        scroll->content = MakeStretched(view, "content")->GetComponent<RectTransform>();
        list = view->gameObject()->AddComponent<RecyclingList>();

        auto* templateObject = MakeRect(canvas, {0, 0, 640, 100}, "row");
        templateObject->AddComponent<Image>();
        auto* cell = templateObject->AddComponent<NumberCell>();
        cell->label =
            MakeStretched(templateObject->GetComponent<RectTransform>(), "label")->AddComponent<Text>();
        templateObject->SetActive(false);

        rows = GameObject::Create("controller")->AddComponent<Rows>();
        rows->cellTemplate = cell;
        list->SetDataSource(rows);
    }
    // The text of the row view at a row.
    std::string Shown(int row) const {
        auto* cell = static_cast<NumberCell*>(list->GetCellAtRow(row));
        return cell ? cell->label->text() : "<none>";
    }
    // Active row views under the content.
    int LiveViews() const {
        int n = 0;
        for (Transform* t : list->scrollView()->content->transform()->children())
            if (t->gameObject()->activeSelf()) ++n;
        return n;
    }
    RecyclingList* list = nullptr;
    Rows* rows = nullptr;
};

TEST_F(RecyclingListTest, OnlyVisibleRowsExistAndViewsAreReused) {
    rows->count = 1000;
    list->ReloadData();
    Frames(1);
    EXPECT_EQ(list->rowCount(), 1000);
    EXPECT_EQ(list->firstVisibleRow(), 0);
    EXPECT_EQ(list->lastVisibleRow(), 4); // 450 units of 100-unit rows
    EXPECT_EQ(LiveViews(), 5);
    EXPECT_EQ(Shown(4), "4");
    const int made = list->createdCellCount();
    EXPECT_EQ(made, 5);

    list->ScrollToRow(500);
    Frames(1);
    EXPECT_EQ(list->firstVisibleRow(), 500);
    EXPECT_EQ(list->lastVisibleRow(), 504);
    EXPECT_EQ(Shown(500), "500");
    EXPECT_EQ(Shown(504), "504");
    EXPECT_EQ(Shown(4), "<none>");
    EXPECT_EQ(list->createdCellCount(), made); // the old views came back for the new rows
    // Row 500's view sits at the top of the view.
    const Rect cell = list->GetCellAtRow(500)->GetComponent<RectTransform>()->GetScreenRect();
    EXPECT_NEAR(cell.y + cell.height, 550 * uitest::SCALE, 0.1f);

    // Most of a row further, six rows show.
    list->SetScrollPosition(list->RowPosition(500) + 80);
    EXPECT_EQ(list->firstVisibleRow(), 500);
    EXPECT_EQ(list->lastVisibleRow(), 505);
    EXPECT_LE(list->createdCellCount(), made + 1);

    // A jump near the end stops where the last row meets the bottom.
    list->ScrollToRow(998);
    EXPECT_EQ(list->lastVisibleRow(), 999);
    EXPECT_EQ(list->firstVisibleRow(), 995);
    EXPECT_NEAR(list->scrollPosition(), 100000 - 450, 0.01f);
    EXPECT_LE(list->createdCellCount(), made + 1);
}

TEST_F(RecyclingListTest, RowsOfMixedHeightAndReloads) {
    rows->count = 50;
    rows->height = 120;
    rows->tall = [](int i) { return i != 3; }; // row 3 is a 120-unit notice between 300-unit rows
    list->spacing = 10;
    list->ReloadData();
    EXPECT_EQ(list->RowPosition(3), 930);
    EXPECT_EQ(list->RowPosition(4), 1060);
    list->ScrollToRow(3);
    EXPECT_EQ(list->firstVisibleRow(), 3);
    EXPECT_EQ(list->lastVisibleRow(), 5); // 930..1380 holds rows 3 (to 1050), 4 (to 1360) and 5
    Frames(1);

    // Dragging the list up scrolls it and brings the next rows in.
    list->scrollView()->inertia = false;
    Drag({300, 200}, {300, 500});
    EXPECT_NEAR(list->scrollPosition(), 1230, 1.0f);
    EXPECT_EQ(list->firstVisibleRow(), 4);

    // Fewer rows: the scroll position is pulled back inside the content.
    rows->count = 3;
    rows->tall = nullptr;
    rows->height = 100;
    list->ReloadData();
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
    EXPECT_EQ(list->firstVisibleRow(), 0);
    EXPECT_EQ(list->lastVisibleRow(), 2);
    list->RefreshActiveCellViews();
    EXPECT_EQ(static_cast<NumberCell*>(list->GetCellAtRow(1))->refreshed, 1);

    // An empty list, then a data source that is gone, show nothing and do not fail.
    rows->count = 0;
    list->ReloadData();
    EXPECT_EQ(list->firstVisibleRow(), -1);
    EXPECT_EQ(LiveViews(), 0);
    rows->count = 10;
    DestroyImmediate(rows->gameObject());
    list->ReloadData();
    Frames(1);
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_EQ(list->lastVisibleRow(), -1);
}

} // namespace
