#pragma once
#include "engine/data/FieldVisitor.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// How a grid decides its number of columns: as many as fit the rect's free width
// ("Flexible"), "constraintCount" columns ("FixedColumnCount") or rows ("FixedRowCount").
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
template <> struct EnumNames<GridConstraint> {
    static constexpr const char* Names[] = {"Flexible", "FixedColumnCount", "FixedRowCount"};
};

// The corner the first cell takes; rows fill away from it.
enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
template <> struct EnumNames<GridCorner> {
    static constexpr const char* Names[] = {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"};
};

// A LayoutGroup putting its children in a grid of equal cells, row by row in child order from
// "startCorner" (the upper left by default), and sizing every child to "cellSize". Cells are
// "spacing" (x, y) apart; the block of cells sits in the free space by "childAlignment". A
// "constraintCount" below 1 counts as 1. A level map of 12 buttons in rows of 4: "constraint":
// "FixedColumnCount", "constraintCount": 4; PreferredSize() then gives the content's height.
// Data fields: "padding", "childAlignment", "cellSize", "spacing", "startCorner", "constraint",
// "constraintCount".
class GridLayoutGroup final : public LayoutGroup {
  public:
    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) {
        _cellSize = size;
        Layout();
    }
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) {
        _spacing = spacing;
        Layout();
    }
    GridCorner StartCorner() const { return _startCorner; }
    void SetStartCorner(GridCorner corner) {
        _startCorner = corner;
        Layout();
    }
    GridConstraint Constraint() const { return _constraint; }
    void SetConstraint(GridConstraint constraint) {
        _constraint = constraint;
        Layout();
    }
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) {
        _constraintCount = count;
        Layout();
    }

    void Fields(FieldVisitor& v) override;

  protected:
    void Arrange(const std::vector<RectTransform*>& children, Vec2 size) override;
    Vec2 Required(const std::vector<RectTransform*>& children) const override;

  private:
    struct Cells {
        int columns;
        int rows;
    };
    Cells Count(std::size_t children) const;

    Vec2 _cellSize{100, 100};
    Vec2 _spacing{};
    GridCorner _startCorner = GridCorner::UpperLeft;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

} // namespace engine
