/*
 * Lays out a grid in one pass: it collects the children that count, settles how many cells make a
 * line, measures the block those cells occupy, optionally resizes the object to that height, then
 * places each child from the aligned start. The order matters, because alignment needs both the
 * block's size and the final height. No layout state is kept between calls, so each call works
 * from the current children and fields.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::ui {

namespace {
int CeilDiv(int a, int b) {
    // Rounds up: 7 children in lines of 3 give (7 + 3 - 1) / 3 = 3 lines.
    return b <= 0 ? 0 : (a + b - 1) / b;
}
} // namespace

void GridLayoutGroup::ApplyLayout() {
    RectTransform* self = RectTransform::Ensure(gameObject());
    if (!self) return;
    std::vector<RectTransform*> children;
    // A child that is inactive, being destroyed or without a RectTransform takes no cell, so later
    // ones move up.
    for (Transform* t : transform()->children())
        if (GameObject* go = t->gameObject(); go->activeSelf() && !go->IsDestroyRequested())
            if (auto* rt = go->GetComponent<RectTransform>()) children.push_back(rt);
    const int n = static_cast<int>(children.size());
    if (n == 0) return;

    Rect r = self->rect();
    const Vec2 cell{std::max(0.0f, cellSize.x), std::max(0.0f, cellSize.y)};
    const int fixed = std::max(1, constraintCount);
    int countX = 1, countY = 1;
    if (constraint == GridConstraint::FIXED_COLUMN_COUNT) {
        countX = fixed;
        countY = CeilDiv(n, countX);
    } else if (constraint == GridConstraint::FIXED_ROW_COUNT) {
        countY = fixed;
        countX = CeilDiv(n, countY);
    } else {
        // As many as fit (at least one); a tiny slack keeps exact fits from losing a cell.
        const float w = r.width - padding.left - padding.right + spacing.x + 0.001f;
        const float h = r.height - padding.top - padding.bottom + spacing.y + 0.001f;
        // A line of k cells has k - 1 gaps, hence the one extra spacing in w: width 320 with cells
        // of 100 and gaps of 10 gives 330 / 110 = 3. A step of zero or less cannot be divided by,
        // so the count becomes n.
        countX =
            cell.x + spacing.x > 0 ? std::max(1, static_cast<int>(std::floor(w / (cell.x + spacing.x)))) : n;
        countY =
            cell.y + spacing.y > 0 ? std::max(1, static_cast<int>(std::floor(h / (cell.y + spacing.y)))) : n;
    }

    // Every child gets a cell: lines beyond what the rectangle holds run past it.
    int perLine, actualX, actualY;
    if (startAxis == GridAxis::HORIZONTAL) {
        perLine = countX;
        // Two children in a five-column grid occupy two columns, and only those are aligned;
        // perLine stays 5.
        actualX = std::clamp(countX, 1, n);
        actualY = std::max(1, CeilDiv(n, perLine));
    } else {
        perLine = countY;
        actualY = std::clamp(countY, 1, n);
        actualX = std::max(1, CeilDiv(n, perLine));
    }

    const Vec2 required{actualX * cell.x + (actualX - 1) * spacing.x,
                        actualY * cell.y + (actualY - 1) * spacing.y};
    if (fitHeight) {
        const float height = required.y + padding.top + padding.bottom;
        if (std::fabs(height - r.height) > 0.01f) {
            const Vec2 delta = self->sizeDelta();
            self->SetSizeDelta({delta.x, delta.y + height - r.height});
            // Read again because surplusY below must use the new height.
            r = self->rect();
        }
    }
    const float surplusX = r.width - padding.left - padding.right - required.x;
    const float surplusY = r.height - padding.top - padding.bottom - required.y;
    const float startX = padding.left + surplusX * HorizontalFraction(childAlignment);
    const float startY = padding.top + surplusY * VerticalFraction(childAlignment);
    const bool fromRight = startCorner == GridCorner::UPPER_RIGHT || startCorner == GridCorner::LOWER_RIGHT;
    const bool fromBottom = startCorner == GridCorner::LOWER_LEFT || startCorner == GridCorner::LOWER_RIGHT;

    for (int i = 0; i < n; ++i) {
        int x = startAxis == GridAxis::HORIZONTAL ? i % perLine : i / perLine;
        int y = startAxis == GridAxis::HORIZONTAL ? i / perLine : i % perLine;
        // Mirrors within the occupied columns: of three, column 0 becomes 2.
        if (fromRight) x = actualX - 1 - x;
        if (fromBottom) y = actualY - 1 - y;
        // Distances from the parent's left and top edges to the cell's left and top.
        const float left = startX + (cell.x + spacing.x) * x;
        const float top = startY + (cell.y + spacing.y) * y;
        RectTransform* c = children[i];
        const Vec2 p = c->pivot();
        const Vec2 anchor{0, 1};
        if (c->anchorMin() != anchor || c->anchorMax() != anchor) c->SetAnchors(anchor, anchor);
        if (c->sizeDelta() != cell) c->SetSizeDelta(cell);
        // The anchor is the parent's top-left corner with y up, so top is negated. Left 110, top
        // 0, a 100 by 100 cell and a centred pivot give (160, -50).
        const Vec2 position{left + cell.x * p.x, -top - cell.y * (1 - p.y)};
        if (c->anchoredPosition() != position) c->SetAnchoredPosition(position);
    }
}

} // namespace engine::ui
