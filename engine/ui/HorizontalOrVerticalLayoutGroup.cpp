/*
 * Lays children out along one axis, with the same code serving rows and columns: _axis picks the
 * main axis and 1 - _axis the cross axis. Arrange asks ChildSize for each child's size, aligns the
 * whole run along the main axis and each child by itself across it, then moves the children with
 * Place.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/data/Fields.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Returns a reference, so an axis can be assigned through it; At below reads from a copy and also
// takes temporaries.
float& Slot(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

} // namespace

Vec2 HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, Vec2 size,
                                                std::size_t count) const {
    Vec2 result = child.Size();
    const int cross = 1 - _axis;
    const Vec2 room{size.x - Padding().Horizontal(), size.y - Padding().Vertical()};
    const float gaps = _spacing * static_cast<float>(count > 0 ? count - 1 : 0);
    // Three children in 320 of free width with a spacing of 10 get (320 - 20) / 3 = 100 each. When
    // the gaps alone exceed the room the share stops at 0 instead of turning negative.
    const float share =
        std::max(0.0f, (At(room, _axis) - gaps) / static_cast<float>(std::max<std::size_t>(count, 1)));
    const bool controls[2] = {_childControlWidth, _childControlHeight};
    if (controls[_axis])
        Slot(result, _axis) = share;
    if (controls[cross])
        Slot(result, cross) = std::max(0.0f, At(room, cross));
    return result;
}

void HorizontalOrVerticalLayoutGroup::Arrange(const std::vector<RectTransform*>& children, Vec2 size) {
    const int cross = 1 - _axis;
    const std::size_t count = children.size();
    // The full length must be known before the first child is placed, as centre and end alignment
    // depend on it; hence two passes over the children.
    float required = 0;
    for (const RectTransform* child : children)
        required += At(ChildSize(*child, size, count), _axis);
    required += _spacing * static_cast<float>(count > 0 ? count - 1 : 0);
    float along = StartOffset(_axis, At(size, _axis), required);
    for (RectTransform* child : children) {
        const Vec2 childSize = ChildSize(*child, size, count);
        Vec2 offset;
        Slot(offset, _axis) = along;
        Slot(offset, cross) = StartOffset(cross, At(size, cross), At(childSize, cross));
        Place(*child, offset, childSize, _childControlWidth, _childControlHeight);
        along += At(childSize, _axis) + _spacing;
    }
}

// Measures the children's current sizes and leaves the control flags out: in a row with a spacing
// of 10, children 100 and 50 wide need 160, and the tallest one sets the height.
Vec2 HorizontalOrVerticalLayoutGroup::Required(const std::vector<RectTransform*>& children) const {
    Vec2 block;
    for (const RectTransform* child : children) {
        const Vec2 s = child->Size();
        Slot(block, _axis) += At(s, _axis);
        Slot(block, 1 - _axis) = std::max(At(block, 1 - _axis), At(s, 1 - _axis));
    }
    if (!children.empty())
        Slot(block, _axis) += _spacing * static_cast<float>(children.size() - 1);
    return block;
}

void HorizontalOrVerticalLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    Field(v, "spacing", _spacing);
    Field(v, "childControlWidth", _childControlWidth);
    Field(v, "childControlHeight", _childControlHeight);
}

} // namespace engine
