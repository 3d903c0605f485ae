#pragma once
#include <vector>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

// Places the children of its object inside its RectTransform: every child that is active and
// has a RectTransform, in child order, copies made at run time included (inactive children
// take no room). The children's anchors are left alone; the group writes their anchored
// positions (and, where it says so, their sizes), so whatever else moves them is undone.
// When: at once when the group is enabled or one of its settings is set, and when a child's
// rect is switched on or off (a copy of a template made under it, a child activated or
// deactivated); and every frame in LateUpdate, after the frame's Updates, routines and tweens,
// so resizes, reorders and destroys are followed before end-of-frame code, hit-testing and
// drawing. Code that resizes a child and reads the places in the same call calls Layout().
// Layout units are the rect's own, measured from its top-left corner as seen on screen: x to
// the right, y down ("top" is the visual top on world-space canvases too).
// Data fields: "padding" {"left", "right", "top", "bottom"} and "childAlignment" (TextAnchor
// names: "UpperLeft" ... "LowerRight"), which places the block of children in the free space.
class LayoutGroup : public Component {
  public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding) {
        _padding = padding;
        Layout();
    }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) {
        _childAlignment = alignment;
        Layout();
    }

    // Places the children now.
    void Layout();
    // The size the children take with the padding, in the rect's units, as they stand now.
    Vec2 PreferredSize();

    // Tells the layout group on `child`'s parent, if any, that the child's rect came or went.
    static void ChildChanged(const GameObject& child);

    void Fields(FieldVisitor& v) override;

  protected:
    LayoutGroup() = default;

    void OnEnable() override { Layout(); }
    void LateUpdate() override { Layout(); }

    // Places `children` (the laid-out ones, in order) inside `size`, this rect's size.
    virtual void Arrange(const std::vector<RectTransform*>& children, Vec2 size) = 0;
    // The block of children's size without the padding.
    virtual Vec2 Required(const std::vector<RectTransform*>& children) const = 0;

    // Where a block `required` long starts on an axis (0: x, 1: y) of a rect `available` long:
    // the leading padding plus the alignment's share of the free space (negative on overflow).
    float StartOffset(int axis, float available, float required) const;
    // Puts a child's top-left corner at `offset` (layout units) and gives it `size` on the
    // axes `setSize` marks; the others keep the child's own size.
    void Place(RectTransform& child, Vec2 offset, Vec2 size, bool setWidth, bool setHeight) const;

  private:
    // The children that take part, gathered into storage reused between frames.
    const std::vector<RectTransform*>& Gather();

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> _children;
    bool _layingOut = false;
};

} // namespace engine
