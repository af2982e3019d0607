#pragma once
// A vertical list of many rows of which only the visible ones exist: rows scrolled out of view go
// back to a pool and are handed out again for rows scrolling in. It sits beside a ScrollView and
// lays rows out top-down in the scroll view's content (which it sizes to every row, with spacing
// and padding); each row spans the content's width. A data source tells it the rows.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutController.h"

#include <map>
#include <string>
#include <vector>

namespace engine::ui {

class IRecyclingListDataSource;
class RecyclingListCell;
class ScrollView;

/// A recycling vertical list.
class RecyclingList : public Component, public ILayoutController {
public:
    ENGINE_COMPONENT(RecyclingList)

    float spacing = 0;       ///< between rows, canvas units
    float paddingTop = 0;    ///< above the first row
    float paddingBottom = 0; ///< below the last row

    /// Sets where rows come from (a component data source is dropped once it is destroyed).
    void SetDataSource(IRecyclingListDataSource* source);
    /// The data source, or null.
    IRecyclingListDataSource* dataSource() const;
    /// The scroll view beside it, or null.
    ScrollView* scrollView() const;

    /// Asks the data source for every row again and shows the visible rows anew; the scroll
    /// position stays (kept within the new content).
    void ReloadData();
    /// Has every visible row view show its data again (RefreshCellView), without asking for rows.
    void RefreshActiveCellViews();
    /// For the data source: a view made from `cellTemplate`, reused from the pool when one waits
    /// there, else a new copy. Null (logged) without a template.
    RecyclingListCell* GetCellView(RecyclingListCell* cellTemplate);
    /// Jumps so that the row's top is at the top of the view (as far as the content allows).
    void ScrollToRow(int row);

    /// Number of rows, as of the last reload.
    int rowCount() const { return static_cast<int>(heights_.size()); }
    /// Index of the first row in view; -1 when none is.
    int firstVisibleRow() const { return first_; }
    /// Index of the last row in view; -1 when none is.
    int lastVisibleRow() const { return last_; }
    /// How far the content is scrolled down from its top, canvas units.
    float scrollPosition() const;
    /// Scrolls to a distance from the content's top.
    void SetScrollPosition(float position);
    /// Distance from the content's top to a row's top (0 for rows out of range).
    float RowPosition(int row) const;
    /// The view showing a row, or null when the row is not in view.
    RecyclingListCell* GetCellAtRow(int row) const;
    /// Row views made so far (reuse keeps it small).
    int createdCellCount() const { return created_; }

    /// Updates the rows in view (the canvas layout pass calls it every frame).
    void ApplyLayout() override;
    void LateUpdate() override;

private:
    void Refresh(bool rebindAll);
    void Recycle(RecyclingListCell* cell);
    float ViewHeight() const;
    float ContentHeight() const;
    void ShapeContent();

    IRecyclingListDataSource* source_ = nullptr;
    Ref<Component> sourceComponent_; ///< set when the source is a component
    bool sourceIsComponent_ = false;
    std::vector<float> heights_;
    std::vector<float> tops_;
    std::map<int, Ref<RecyclingListCell>> active_;
    std::map<std::string, std::vector<Ref<RecyclingListCell>>> pool_;
    int first_ = -1;
    int last_ = -1;
    int created_ = 0;
    bool loaded_ = false;
};

} // namespace engine::ui
