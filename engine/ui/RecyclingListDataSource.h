#pragma once
// What a recycling list asks of the screen that fills it: how many rows, how high each is, and
// the row view for a row (taken with RecyclingList::GetCellView, so that views are reused, and
// filled with the row's data).

namespace engine::ui {

class RecyclingList;
class RecyclingListCell;

/// The rows of a recycling list.
class IRecyclingListDataSource {
public:
    virtual ~IRecyclingListDataSource() = default;
    /// Number of rows.
    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    /// Height of a row in canvas units.
    virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
    /// The view for a row, filled in. `cellIndex` is the row's place in the list, the same as
    /// `dataIndex` in a list that does not loop.
    virtual RecyclingListCell* GetCellView(RecyclingList& list, int dataIndex, int cellIndex) = 0;
};

} // namespace engine::ui
