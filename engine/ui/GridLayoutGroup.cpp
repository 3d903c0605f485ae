/*
 * Lays children out in equal cells. Count turns the number of children and the constraint into
 * columns and rows, Required turns those into the block's size, and Arrange aligns that block in
 * the rect and hands each child its cell through Place. Arrange and Required both rely on Count,
 * so the aligned block matches the cells handed out.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Fields.h"
#include "engine/ui/RectTransform.h"

namespace engine {

GridLayoutGroup::Cells GridLayoutGroup::Count(std::size_t children) const {
    const int n = static_cast<int>(children);
    const int fixed = std::max(1, _constraintCount);
    int columns = 1;
    switch (_constraint) {
    case GridConstraint::FixedColumnCount:
        columns = fixed;
        break;
    case GridConstraint::FixedRowCount:
        // Rounds up, which makes the count a ceiling on rows: 10 children with a count of 4 get 13
        // / 4 = 3 columns and 4 rows, 5 children get 2 columns and 3 rows.
        columns = (n + fixed - 1) / fixed;
        break;
    case GridConstraint::Flexible: {
        const RectTransform* own = GetComponent<RectTransform>();
        const float width = (own ? own->Size().x : 0) - Padding().Horizontal();
        // The last column needs no gap after it, so one spacing is added to the width below: 320
        // wide, cells of 100 and gaps of 10 give 330 / 110 = 3 columns.
        const float step = _cellSize.x + _spacing.x;
        // The small slack keeps a width that fits exactly from losing a column to rounding.
        columns = step > 0 ? static_cast<int>(std::floor((width + _spacing.x + 0.001f) / step)) : n;
        break;
    }
    }
    // Unused columns would shift the aligned block, so there are at most as many as children; the
    // inner max keeps the bounds valid for none.
    columns = std::clamp(columns, 1, std::max(1, n));
    const int rows = std::max(1, (n + columns - 1) / columns);
    return {columns, rows};
}

Vec2 GridLayoutGroup::Required(const std::vector<RectTransform*>& children) const {
    if (children.empty())
        return {};
    const Cells cells = Count(children.size());
    return {static_cast<float>(cells.columns) * _cellSize.x +
                static_cast<float>(cells.columns - 1) * _spacing.x,
            static_cast<float>(cells.rows) * _cellSize.y + static_cast<float>(cells.rows - 1) * _spacing.y};
}

void GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children, Vec2 size) {
    if (children.empty())
        return;
    const Cells cells = Count(children.size());
    const Vec2 block = Required(children);
    const Vec2 start{StartOffset(0, size.x, block.x), StartOffset(1, size.y, block.y)};
    const bool fromRight = _startCorner == GridCorner::UpperRight || _startCorner == GridCorner::LowerRight;
    const bool fromBottom = _startCorner == GridCorner::LowerLeft || _startCorner == GridCorner::LowerRight;
    for (std::size_t i = 0; i < children.size(); ++i) {
        int column = static_cast<int>(i) % cells.columns;
        int row = static_cast<int>(i) / cells.columns;
        // A part-filled last row then hugs the right: of 5 children in 3 columns, the last two
        // take columns 2 and 1.
        if (fromRight)
            column = cells.columns - 1 - column;
        if (fromBottom)
            row = cells.rows - 1 - row;
        const Vec2 offset{start.x + static_cast<float>(column) * (_cellSize.x + _spacing.x),
                          start.y + static_cast<float>(row) * (_cellSize.y + _spacing.y)};
        Place(*children[i], offset, _cellSize, true, true);
    }
}

void GridLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    Field(v, "cellSize", _cellSize);
    Field(v, "spacing", _spacing);
    Field(v, "startCorner", _startCorner);
    Field(v, "constraint", _constraint);
    Field(v, "constraintCount", _constraintCount);
}

} // namespace engine
