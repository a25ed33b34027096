/*
 * Lays children out in equal cells and reports the size the grid prefers. CellCounts turns the
 * number of children and the constraint into columns and rows; Measure builds the preferred size
 * on them and ArrangePass the cell positions. In Flexible mode the counts depend on the object's
 * current size, so they can change whenever it is resized.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {
namespace {

int CeilDiv(int a, int b) {
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, and no children give 0.
    return b <= 0 ? 0 : (a + b - 1) / b;
}

// How many cells of `cell` with `gap` between them fit into `space` (at least one).
int FitCount(float space, float cell, float gap) {
    const float step = cell + gap;
    if (step <= 0)
        return 1;
    // The last cell needs no gap after it, so one gap is added to the space: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps float error from turning an exact fit
    // into one cell less, and the minimum of 1 keeps ArrangePass from dividing by zero.
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / step)));
}

}  // namespace

int GridLayoutGroup::SafeConstraintCount() const {
    if (constraintCount >= 1)
        return constraintCount;
    Log::Error("GridLayoutGroup on " + Object().Path() + ": constraintCount must be >= 1; using 1");
    return 1;
}

float GridLayoutGroup::BlockWidth(int columns) const {
    return columns <= 0 ? 0 : columns * cellSize.x + (columns - 1) * spacing.x;
}

float GridLayoutGroup::BlockHeight(int rows) const {
    return rows <= 0 ? 0 : rows * cellSize.y + (rows - 1) * spacing.y;
}

GridLayoutGroup::Grid GridLayoutGroup::CellCounts(int childCount) const {
    Grid g;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            g.columns = SafeConstraintCount();
            g.rows = CeilDiv(childCount, g.columns);
            break;
        case Constraint::FixedRowCount:
            g.rows = SafeConstraintCount();
            g.columns = CeilDiv(childCount, g.rows);
            break;
        case Constraint::Flexible: {
            const Vec2 inner = InnerSize();
            if (startAxis == Axis::Horizontal) {
                g.columns = FitCount(inner.x, cellSize.x, spacing.x);
                g.rows = CeilDiv(childCount, g.columns);
            } else {
                g.rows = FitCount(inner.y, cellSize.y, spacing.y);
                g.columns = CeilDiv(childCount, g.rows);
            }
            break;
        }
    }
    return g;
}

Vec2 GridLayoutGroup::Measure() const {
    const int n = static_cast<int>(LayoutChildren().size());
    int columns = 0;
    // The Flexible width comes from the child count and not from the current width, aiming at a
    // square count of cells: 10 children ask for 4 columns. The rows below still come from
    // CellCounts.
    if (constraint == Constraint::FixedColumnCount)
        columns = SafeConstraintCount();
    else if (constraint == Constraint::FixedRowCount)
        columns = CeilDiv(n, SafeConstraintCount());
    else
        columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    const Grid now = CellCounts(n);
    return {padding.Horizontal() + BlockWidth(columns), padding.Vertical() + BlockHeight(now.rows)};
}

void GridLayoutGroup::ArrangePass() {
    const auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0)
        return;
    const Grid g = CellCounts(n);
    // A short last line does not widen the block: with fewer children than cells on the
    // first line, the block is only as wide as the children.
    int usedColumns = g.columns;
    int usedRows = g.rows;
    if (startAxis == Axis::Horizontal)
        usedColumns = std::min(g.columns, n);
    else
        usedRows = std::min(g.rows, n);

    const Vec2 inner = InnerSize();
    const Vec2 align = AlignmentFraction(childAlignment);
    // Free space is shared out by the alignment fraction: an inner width of 500 and a block of 320
    // leave 180, so centring starts 90 past the left padding. A block larger than the space makes
    // this negative and overflows both sides equally when centred.
    const Vec2 origin{padding.left + (inner.x - BlockWidth(usedColumns)) * align.x,
                      padding.top + (inner.y - BlockHeight(usedRows)) * align.y};
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    for (int i = 0; i < n; ++i) {
        // With 3 columns filled row by row, child 4 lands in column 1 of row 1.
        int col = startAxis == Axis::Horizontal ? i % g.columns : i / g.rows;
        int row = startAxis == Axis::Horizontal ? i / g.columns : i % g.rows;
        // Mirrors within the used cells, so a start from the right puts the first of 3 columns at
        // index 2.
        if (fromRight)
            col = usedColumns - 1 - col;
        if (fromBottom)
            row = usedRows - 1 - row;
        const Vec2 topLeft{origin.x + col * (cellSize.x + spacing.x),
                           origin.y + row * (cellSize.y + spacing.y)};
        SetChildRect(*children[i], topLeft, cellSize);
    }
}

}  // namespace engine
