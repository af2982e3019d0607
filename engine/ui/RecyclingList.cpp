/*
 * Keeps row views only for the rows that overlap the scroll view's visible range. ReloadData asks
 * the source for the row heights, stores them with the running row tops and sizes the content;
 * Refresh then finds the visible range by binary search, returns views outside it to the pool and
 * asks the source for the missing ones. The source is expected to call GetCellView in turn, which
 * takes a view from the pool or copies the template. Until the first ReloadData, ApplyLayout and
 * LateUpdate do nothing.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListCell.h"
#include "engine/ui/RecyclingListDataSource.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
// The key is read from the template when a view is requested and from the view itself when it goes
// back, so the two must match for the view to be reused.
std::string PoolKey(const RecyclingListCell& cell) {
    if (!cell.cellIdentifier.empty()) return cell.cellIdentifier;
    return cell.gameObject() ? cell.gameObject()->name : std::string();
}
} // namespace

// A source that is not a component is held by raw pointer, so it must outlive its use here or be
// replaced with null first. Setting a source does not load its rows; ReloadData does.
void RecyclingList::SetDataSource(IRecyclingListDataSource* source) {
    source_ = source;
    auto* component = dynamic_cast<Component*>(source);
    sourceIsComponent_ = component != nullptr;
    sourceComponent_ = component;
}

IRecyclingListDataSource* RecyclingList::dataSource() const {
    // A component source is read through its Ref, so a destroyed one (or a copied list's
    // redirected one) is seen as it is.
    if (sourceIsComponent_) return dynamic_cast<IRecyclingListDataSource*>(sourceComponent_.Get());
    return source_;
}

ScrollView* RecyclingList::scrollView() const {
    return GetComponent<ScrollView>();
}

float RecyclingList::ViewHeight() const {
    ScrollView* sv = scrollView();
    RectTransform* view = sv ? sv->viewRect() : nullptr;
    return view ? std::max(0.0f, view->rect().height) : 0.0f;
}

// Spacing lies between rows only. Padding 10 at both ends, two rows of 40 and spacing 5 give tops
// 10 and 55 and a height of 55 + 40 + 10 = 105.
float RecyclingList::ContentHeight() const {
    if (heights_.empty()) return paddingTop + paddingBottom;
    return tops_.back() + heights_.back() + paddingBottom;
}

float RecyclingList::scrollPosition() const {
    ScrollView* sv = scrollView();
    RectTransform* content = sv ? sv->content.Get() : nullptr;
    return content ? content->anchoredPosition().y : 0.0f;
}

// Does not clamp, so a position past the ends is set as given; NaN is ignored.
void RecyclingList::SetScrollPosition(float position) {
    ScrollView* sv = scrollView();
    RectTransform* content = sv ? sv->content.Get() : nullptr;
    if (!content || std::isnan(position)) return;
    Vec2 p = content->anchoredPosition();
    content->SetAnchoredPosition({p.x, position});
    sv->StopMovement();
    Refresh(false);
}

float RecyclingList::RowPosition(int row) const {
    if (row < 0 || row >= rowCount()) return 0;
    return tops_[static_cast<std::size_t>(row)];
}

RecyclingListCell* RecyclingList::GetCellAtRow(int row) const {
    auto it = active_.find(row);
    return it == active_.end() ? nullptr : it->second.Get();
}

// With anchors and pivot at the top edge, the anchored y is 0 at the top and grows as the content
// moves up, so it can be read directly as the scroll distance. A change of height then extends the
// content downwards.
void RecyclingList::ShapeContent() {
    ScrollView* sv = scrollView();
    RectTransform* content = sv ? sv->content.Get() : nullptr;
    if (!content) return;
    const Vec2 min{0, 1}, max{1, 1};
    if (content->anchorMin() != min || content->anchorMax() != max) content->SetAnchors(min, max);
    if (content->pivot().y != 1) content->SetPivot({content->pivot().x, 1});
    const Vec2 size{0, ContentHeight()};
    if (content->sizeDelta() != size) content->SetSizeDelta(size);
}

void RecyclingList::ReloadData() {
    IRecyclingListDataSource* source = dataSource();
    heights_.clear();
    tops_.clear();
    if (source) {
        const int n = std::max(0, source->GetNumberOfCells(*this));
        heights_.reserve(static_cast<std::size_t>(n));
        tops_.reserve(static_cast<std::size_t>(n));
        float top = paddingTop;
        bool badHeight = false;
        for (int i = 0; i < n; ++i) {
            float h = source->GetCellViewSize(*this, i);
            // The negated test also catches NaN. Refresh's binary searches need row tops and
            // bottoms that never decrease, which heights of at least 0 give as long as spacing is
            // not negative.
            if (!(h >= 0) || std::isinf(h)) {
                badHeight = true;
                h = 0;
            }
            tops_.push_back(top);
            heights_.push_back(h);
            top += h + spacing;
        }
        if (badHeight) ENGINE_LOG_WARN("ui: recycling list got negative or invalid row heights; shown as 0");
    }
    loaded_ = true;
    ShapeContent();
    // Keep the scroll position inside the new content.
    const float maxScroll = std::max(0.0f, ContentHeight() - ViewHeight());
    const float pos = scrollPosition();
    if (pos > maxScroll || pos < 0) {
        ScrollView* sv = scrollView();
        if (RectTransform* content = sv ? sv->content.Get() : nullptr) {
            // Set directly, because SetScrollPosition would refresh with the old views just before
            // everything is bound again below.
            content->SetAnchoredPosition({content->anchoredPosition().x, std::clamp(pos, 0.0f, maxScroll)});
            sv->StopMovement();
        }
    }
    Refresh(true);
}

// A RefreshCellView override must not scroll or reload this list, since that edits active_ during
// the loop.
void RecyclingList::RefreshActiveCellViews() {
    for (auto& [row, ref] : active_)
        if (RecyclingListCell* cell = ref.Get()) cell->RefreshCellView();
}

RecyclingListCell* RecyclingList::GetCellView(RecyclingListCell* cellTemplate) {
    if (!cellTemplate) {
        ENGINE_LOG_ERROR("ui: recycling list asked for a view without a template");
        return nullptr;
    }
    ScrollView* sv = scrollView();
    RectTransform* content = sv ? sv->content.Get() : nullptr;
    auto& waiting = pool_[PoolKey(*cellTemplate)];
    // Entries whose view has been destroyed are dropped on the way to a live one.
    while (!waiting.empty()) {
        Ref<RecyclingListCell> ref = waiting.back();
        waiting.pop_back();
        if (RecyclingListCell* cell = ref.Get()) {
            cell->gameObject()->SetActive(true);
            return cell;
        }
    }
    RecyclingListCell* cell = Instantiate(cellTemplate, content ? content->transform() : nullptr);
    if (!cell) return nullptr;
    ++created_;
    cell->gameObject()->SetActive(true);
    return cell;
}

// Accepts null, which Refresh passes for a view destroyed while it was showing a row.
void RecyclingList::Recycle(RecyclingListCell* cell) {
    if (!cell) return;
    cell->dataIndex_ = -1;
    cell->gameObject()->SetActive(false);
    pool_[PoolKey(*cell)].emplace_back(cell);
}

// Ten rows of 50 in a view of 200 scroll at most 300, so row 8 with its top at 400 ends up at 300.
// An index out of range goes to the nearest row.
void RecyclingList::ScrollToRow(int row) {
    if (heights_.empty()) return;
    row = std::clamp(row, 0, rowCount() - 1);
    const float maxScroll = std::max(0.0f, ContentHeight() - ViewHeight());
    SetScrollPosition(std::min(tops_[static_cast<std::size_t>(row)], maxScroll));
}

void RecyclingList::Refresh(bool rebindAll) {
    ScrollView* sv = scrollView();
    RectTransform* content = sv ? sv->content.Get() : nullptr;
    IRecyclingListDataSource* source = dataSource();
    if (!content) return;
    ShapeContent();

    int first = -1, last = -1;
    const float viewH = ViewHeight();
    if (source && !heights_.empty() && viewH > 0) {
        const float top = scrollPosition(), bottom = top + viewH;
        const std::size_t n = heights_.size();
        // The first index where a rising condition stops holding.
        auto until = [n](auto holds) {
            std::size_t lo = 0, hi = n;
            while (lo < hi) {
                const std::size_t mid = lo + (hi - lo) / 2;
                if (holds(mid))
                    lo = mid + 1;
                else
                    hi = mid;
            }
            return static_cast<int>(lo);
        };
        // First row whose bottom is below the view's top; last row whose top is above its bottom.
        const int f = until([&](std::size_t k) { return tops_[k] + heights_[k] <= top; });
        const int l = until([&](std::size_t k) { return tops_[k] < bottom; }) - 1;
        // When the view shows nothing but a gap or padding, f is greater than l; the range stays
        // at -1 and the loop below recycles every view.
        if (f < static_cast<int>(n) && f <= l) first = f, last = l;
    }

    // Recycling comes before binding so that views leaving the range can serve the rows entering
    // it.
    for (auto it = active_.begin(); it != active_.end();) {
        RecyclingListCell* cell = it->second.Get();
        if (!cell || rebindAll || it->first < first || it->first > last) {
            Recycle(cell);
            it = active_.erase(it);
        } else {
            ++it;
        }
    }
    first_ = first;
    last_ = last;
    if (first < 0) return;

    for (int row = first; row <= last; ++row) {
        // A row that already has a view is neither bound nor placed again; new heights reach it
        // through ReloadData, which recycles every view first.
        if (active_.count(row)) continue;
        if (!(source = dataSource())) break; // the source may go away while it binds
        // The source must not reload the list from this call, because the row's height and top are
        // read after it returns. A reused view still reports dataIndex() -1 while it is being
        // filled.
        RecyclingListCell* cell = source->GetCellView(*this, row, row);
        // The row stays out of active_, so the next Refresh asks for it again.
        if (!cell) continue;
        if (cell->transform()->parent() != content->transform())
            cell->transform()->SetParent(content->transform(), false);
        cell->dataIndex_ = row;
        RectTransform* rt = RectTransform::Ensure(cell->gameObject());
        const float h = heights_[static_cast<std::size_t>(row)];
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetSizeDelta({0, h});
        // Places the pivot so that the row's top edge lands on its offset: top 100, height 40 and
        // pivot 0.5 give y -120, a span from -100 to -140.
        rt->SetAnchoredPosition({0, -tops_[static_cast<std::size_t>(row)] - h * (1 - rt->pivot().y)});
        active_[row] = cell;
    }
}

void RecyclingList::ApplyLayout() {
    if (loaded_) Refresh(false);
}

void RecyclingList::LateUpdate() {
    if (loaded_) Refresh(false);
}

} // namespace engine::ui
