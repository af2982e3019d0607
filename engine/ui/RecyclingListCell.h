#pragma once
// A row view of a recycling list. Row templates carry one (or a subclass with the row's fields);
// views made from templates with the same identifier are reused for one another.

#include "engine/core/Component.h"

#include <string>

namespace engine::ui {

/// A reusable row view.
class RecyclingListCell : public Component {
public:
    ENGINE_COMPONENT(RecyclingListCell)

    std::string cellIdentifier; ///< views of one identifier are interchangeable (the object name when empty)

    /// The row it shows now; -1 while it waits for reuse.
    int dataIndex() const { return dataIndex_; }
    /// Shows its row's data again (RecyclingList::RefreshActiveCellViews calls it).
    virtual void RefreshCellView() {}

private:
    friend class RecyclingList;
    int dataIndex_ = -1;
};

} // namespace engine::ui
