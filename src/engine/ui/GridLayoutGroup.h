#pragma once
// Children in a grid of equal cells.

#include "engine/ui/LayoutGroup.h"

namespace engine::ui
{

/// How the number of columns or rows of a grid is fixed.
enum class GridConstraint
{
    Flexible,          // as many columns as fit the width
    FixedColumnCount,
    FixedRowCount
};

/// Places children in cells of `cellSize`, filling rows from the upper left (left to right,
/// then downwards), with `spacing` between cells. Every child takes the cell size.
class GridLayoutGroup final : public LayoutGroup
{
public:
    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { Change(_cellSize, size); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { Change(_spacing, spacing); }
    GridConstraint Constraint() const { return _constraint; }
    void SetConstraint(GridConstraint constraint) { Change(_constraint, constraint); }
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) { Change(_constraintCount, count < 1 ? 1 : count); }

    /// Columns and rows for `count` children in the current width.
    std::pair<int, int> GridShape(int count) const;

    void SetLayout() override;
    Vector2 PreferredSize() const override;

private:
    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

} // namespace engine::ui
