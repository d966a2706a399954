/*
 * Arranges children in equal cells, row by row. GridShape turns a child count into columns and
 * rows, and both the preferred size and the placement build on it, so the two agree. In flexible
 * mode the shape depends on the object's current width, and the preferred size with it.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine::ui
{

std::pair<int, int> GridLayoutGroup::GridShape(int count) const
{
    if (count <= 0)
        return {0, 0};
    int columns = 1;
    switch (_constraint)
    {
    case GridConstraint::FixedColumnCount: columns = _constraintCount; break;
    // Rounds up: 7 children in 3 rows need 3 columns. The setter keeps the divisor at 1 or more.
    case GridConstraint::FixedRowCount: columns = (count + _constraintCount - 1) / _constraintCount; break;
    case GridConstraint::Flexible:
    {
        const RectOffset p = Padding();
        const float inner = RectTransform::Of(GameObject()).Size().x - p.left - p.right;
        const float step = _cellSize.x + _spacing.x;
        // n cells need n - 1 gaps, hence the added spacing: 320 wide with cells of 100 and gaps of
        // 10 gives 330 / 110 = 3. The 0.001 absorbs rounding error.
        columns = step > 0.0f ? static_cast<int>(std::floor((inner + _spacing.x + 0.001f) / step)) : 1;
        columns = std::max(1, columns);
        break;
    }
    }
    columns = std::clamp(columns, 1, count);
    const int rows = (count + columns - 1) / columns;
    return {columns, rows};
}

Vector2 GridLayoutGroup::PreferredSize() const
{
    const int count = static_cast<int>(LayoutChildren().size());
    const auto [columns, rows] = GridShape(count);
    const RectOffset p = Padding();
    auto span = [](int n, float cell, float gap) { return n > 0 ? n * cell + (n - 1) * gap : 0.0f; };
    return {span(columns, _cellSize.x, _spacing.x) + p.left + p.right,
            span(rows, _cellSize.y, _spacing.y) + p.top + p.bottom};
}

void GridLayoutGroup::SetLayout()
{
    const auto children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0)
        return;
    const auto [columns, rows] = GridShape(count);
    const RectOffset p = Padding();
    const Vector2 own = RectTransform::Of(GameObject()).Size();
    const float blockW = columns * _cellSize.x + (columns - 1) * _spacing.x;
    const float blockH = rows * _cellSize.y + (rows - 1) * _spacing.y;
    // The block is aligned as a whole, so a short last row starts at its left edge.
    const float startX = p.left + (own.x - p.left - p.right - blockW) * AlignX();
    const float startY = p.top + (own.y - p.top - p.bottom - blockH) * AlignY();
    for (int i = 0; i < count; ++i)
    {
        const int col = i % columns;
        const int row = i / columns;
        PlaceChild(*children[i], startX + col * (_cellSize.x + _spacing.x), startY + row * (_cellSize.y + _spacing.y),
                   _cellSize);
    }
}

} // namespace engine::ui
