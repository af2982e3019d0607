/*
 * Checks where a grid layout group puts its children and how tall it makes itself. Each test
 * builds a grid in canvas units, runs one frame so that the layout pass places the cells, then
 * reads their screen rectangles back and divides by the fixture's scale. Screen y grows upwards
 * while the expected cell positions count down from the grid's top, so the tests flip y before
 * comparing.
 */
#include "UiFixture.h"
#include "engine/ui/GridLayoutGroup.h"

#include <vector>

using namespace engine;
using namespace engine::ui;
using uitest::Near;

namespace {

class GridLayoutTest : public uitest::UiTest {};

// One way to set up the grid and where its five cells must land. The order of the expected corners
// is the order in which the children were made, not their order on screen.
struct GridCase {
    const char* name;
    GridConstraint constraint;
    int count;
    GridCorner corner;
    GridAxis axis;
    TextAnchor alignment;
    std::vector<Vec2> expected; ///< top-left corner of each cell from the grid's top-left, y down
};

// Cell steps are 110 across and 70 down. The start corner turns the filling order round inside the
// block of cells, while the alignment places the block: from the lower right the first cell is at
// (225, 85), yet the block still starts at (5, 15). The centred block is 320 x 120 in the 385 x
// 285 left by the padding, so it starts at 5 + 65 / 2 = 37.5 and 15 + 165 / 2 = 97.5.
TEST_F(GridLayoutTest, CellsArePlacedByConstraintCornerAxisAndAlignment) {
    // A 400 x 300 grid with 100 x 50 cells, spacing 10 x 20, padding 5 left and 15 top; 5 children.
    const GridCase cases[] = {
        {"three columns from the top-left",
         GridConstraint::FIXED_COLUMN_COUNT,
         3,
         GridCorner::UPPER_LEFT,
         GridAxis::HORIZONTAL,
         TextAnchor::UPPER_LEFT,
         {{5, 15}, {115, 15}, {225, 15}, {5, 85}, {115, 85}}},
        {"three columns from the lower-right",
         GridConstraint::FIXED_COLUMN_COUNT,
         3,
         GridCorner::LOWER_RIGHT,
         GridAxis::HORIZONTAL,
         TextAnchor::UPPER_LEFT,
         {{225, 85}, {115, 85}, {5, 85}, {225, 15}, {115, 15}}},
        {"two rows, columns first",
         GridConstraint::FIXED_ROW_COUNT,
         2,
         GridCorner::UPPER_LEFT,
         GridAxis::VERTICAL,
         TextAnchor::UPPER_LEFT,
         {{5, 15}, {5, 85}, {115, 15}, {115, 85}, {225, 15}}},
        // As many 110-unit columns as fit in 400 - 5 - 10 + 10: three; the block is centred.
        {"flexible, centred",
         GridConstraint::FLEXIBLE,
         0,
         GridCorner::UPPER_LEFT,
         GridAxis::HORIZONTAL,
         TextAnchor::MIDDLE_CENTER,
         {{37.5f, 97.5f}, {147.5f, 97.5f}, {257.5f, 97.5f}, {37.5f, 167.5f}, {147.5f, 167.5f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* go = MakeRect(canvas, {100, 100, 400, 300}, "grid");
        auto* grid = go->AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 50};
        grid->spacing = {10, 20};
        // The order is left, right, top, bottom.
        grid->padding = {5, 10, 15, 0};
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        grid->childAlignment = c.alignment;
        std::vector<RectTransform*> cells;
        for (int i = 0; i < 5; ++i) {
            cells.push_back(MakeRect(go->GetComponent<RectTransform>(), {0, 0, 10, 10}, "cell")
                                ->GetComponent<RectTransform>());
            if (i == 1) cells.back()->SetPivot({0.2f, 0.7f}); // the pivot does not move the cell
        }
        // An inactive child takes no cell.
        MakeRect(go->GetComponent<RectTransform>(), {0, 0, 10, 10}, "hidden")->SetActive(false);
        Frames(1);
        for (int i = 0; i < 5; ++i) {
            const Rect r = cells[i]->GetScreenRect();
            // The grid's left edge is at 100 and its top at 100 + 300 = 400. A cell from x 105
            // with its top at 385 gives (5, 15).
            const Vec2 topLeft{r.x / uitest::SCALE - 100, 400 - (r.y + r.height) / uitest::SCALE};
            EXPECT_TRUE(Near(topLeft, c.expected[i], 0.02f)) << "cell " << i;
            EXPECT_TRUE(Near({r.width, r.height}, Vec2{100, 50} * uitest::SCALE, 0.05f));
        }
        // Goes at once, as the next case builds its grid in the same place.
        DestroyImmediate(go);
    }
}

TEST_F(GridLayoutTest, AFittedGridTakesTheHeightOfItsRowsAndKeepsItsTop) {
    // Top-pivoted, as a scroll view's content: a 400 x 100 rectangle, 7 cells in 2 columns of
    // 50-unit rows with 20 between and padding 15 top and 5 bottom: 4 rows, 15 + 260 + 5 = 280.
    auto* go = MakeRect(canvas, {100, 600, 400, 100}, "content");
    auto* rect = go->GetComponent<RectTransform>();
    // The anchored position stays at y 600, so the top edge is now there and the rectangle hangs
    // below it.
    rect->SetPivot({0, 1});
    auto* grid = go->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 20};
    grid->padding = {0, 0, 15, 5};
    grid->constraint = GridConstraint::FIXED_COLUMN_COUNT;
    grid->constraintCount = 2;
    grid->fitHeight = true;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(MakeRect(rect, {0, 0, 10, 10}, "cell"));
    Frames(1);
    EXPECT_NEAR(rect->rect().height, 280, 0.01f);
    const float top = rect->GetScreenRect().y + rect->GetScreenRect().height;
    EXPECT_NEAR(top / uitest::SCALE, 600, 0.05f) << "the top edge stays where it was";
    const Rect last = cells.back()->GetComponent<RectTransform>()->GetScreenRect();
    // Four rows and three gaps below the top padding: 15 + 200 + 60 = 275, which leaves the 5 of
    // bottom padding.
    EXPECT_NEAR((top - last.y) / uitest::SCALE, 275, 0.05f) << "the last row's bottom is inside";
    // Fewer rows: the rectangle shrinks.
    for (int i = 2; i < 7; ++i) DestroyImmediate(cells[i]);
    Frames(1);
    // Two cells fill one row: 15 + 50 + 5.
    EXPECT_NEAR(rect->rect().height, 70, 0.01f);
}

} // namespace
