#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in equal cells, row by row (or column by column), from a start corner. The block
// of cells is aligned inside the padded rectangle by childAlignment.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };  // which way consecutive children go first
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void ArrangePass() override;

    struct Grid {
        int columns = 0;
        int rows = 0;
    };
    // Columns and rows the children take now (Flexible fits them to this object's size).
    Grid CellCounts(int childCount) const;

protected:
    Vec2 Measure() const override;

private:
    int SafeConstraintCount() const;
    float BlockWidth(int columns) const;
    float BlockHeight(int rows) const;
};

}  // namespace engine
