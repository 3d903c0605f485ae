#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// A LayoutGroup putting its children in one row (horizontal) or one column (vertical), in
// child order from the left or the top, "spacing" apart; the row as a whole, and each child
// across it, is placed by "childAlignment". Each child keeps its own size (its sizeDelta when
// its anchors meet at a point) unless the group controls it: "childControlWidth" gives every
// child of a row an equal share of the free width (less the spacing) and every child of a
// column the whole free width; "childControlHeight" likewise for heights. Both are off by default.
// Data fields: "padding", "childAlignment", "spacing", "childControlWidth", "childControlHeight".
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) {
        _spacing = spacing;
        Layout();
    }
    bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool control) {
        _childControlWidth = control;
        Layout();
    }
    bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool control) {
        _childControlHeight = control;
        Layout();
    }

    void Fields(FieldVisitor& v) override;

  protected:
    // `axis`: 0 lays out a row, 1 a column.
    explicit HorizontalOrVerticalLayoutGroup(int axis) : _axis(axis) {}

    void Arrange(const std::vector<RectTransform*>& children, Vec2 size) override;
    Vec2 Required(const std::vector<RectTransform*>& children) const override;

  private:
    // A child's size once the group's controls apply, inside a rect `size` big.
    Vec2 ChildSize(const RectTransform& child, Vec2 size, std::size_t count) const;

    int _axis;
    float _spacing = 0;
    bool _childControlWidth = false;
    bool _childControlHeight = false;
};

} // namespace engine
