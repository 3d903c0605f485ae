#include "engine/ui/LayoutGroup.h"

#include "engine/data/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool YDown(const GameObject& object) {
    return Canvas::RunsYDown(Canvas::Of(object));
}

} // namespace

void LayoutGroup::Layout() {
    // Resizing a child may reach back here through its rect's callbacks.
    if (_layingOut || !IsActiveAndEnabled())
        return;
    const RectTransform* own = GetComponent<RectTransform>();
    if (!own)
        return;
    _layingOut = true;
    // The rect takes its fitted size first: the children are placed in it.
    if (const ContentSizeFitter* fitter = GetComponent<ContentSizeFitter>())
        fitter->Fit(*this);
    Arrange(Gather(), own->Size());
    _layingOut = false;
}

Vec2 LayoutGroup::PreferredSize() {
    const Vec2 block = Required(Gather());
    return {block.x + _padding.Horizontal(), block.y + _padding.Vertical()};
}

void LayoutGroup::ChildChanged(const GameObject& child) {
    const GameObject* parent = child.Parent();
    if (!parent)
        return;
    for (LayoutGroup* group : parent->GetComponents<LayoutGroup>())
        group->Layout();
}

const std::vector<RectTransform*>& LayoutGroup::Gather() {
    _children.clear();
    const GameObject& owner = Owner();
    for (std::size_t i = 0; i < owner.ChildCount(); ++i) {
        const GameObject& child = *owner.Child(i);
        if (!child.ActiveInHierarchy())
            continue;
        RectTransform* rt = child.GetComponent<RectTransform>();
        // A rect being destroyed or switched off has already left.
        if (rt && rt->IsActiveAndEnabled())
            _children.push_back(rt);
    }
    return _children;
}

float LayoutGroup::StartOffset(int axis, float available, float required) const {
    const float lead = axis == 0 ? _padding.left : _padding.top;
    const float padding = axis == 0 ? _padding.Horizontal() : _padding.Vertical();
    const int value = static_cast<int>(_childAlignment);
    const float alignment = static_cast<float>(axis == 0 ? value % 3 : value / 3) * 0.5f;
    return lead + (available - padding - required) * alignment;
}

void LayoutGroup::Place(RectTransform& child, Vec2 offset, Vec2 size, bool setWidth, bool setHeight) const {
    Vec2 current = child.Size();
    const Vec2 wanted{setWidth ? size.x : current.x, setHeight ? size.y : current.y};
    // Only a real change resizes: resizing re-lays the child's own children out.
    if (wanted != current) {
        child.SetSizeDelta(child.SizeDelta() + (wanted - current));
        current = child.Size();
    }
    const Rect frame = GetComponent<RectTransform>()->GetRect();
    const Vec2 pivot = child.Pivot();
    Vec2 point;
    point.x = frame.min.x + offset.x + current.x * pivot.x;
    if (YDown(Owner()))
        point.y = frame.min.y + offset.y + current.y * pivot.y;
    else
        point.y = frame.Max().y - offset.y - current.y * (1 - pivot.y);
    // The child's anchored position is its pivot's point less its anchors' reference point.
    const Vec2 reference = child.GetTransform().LocalPosition().XY() - child.AnchoredPosition();
    const Vec2 anchored = point - reference;
    if (anchored != child.AnchoredPosition())
        child.SetAnchoredPosition(anchored);
}

void LayoutGroup::Fields(FieldVisitor& v) {
    Field(v, "padding", _padding);
    Field(v, "childAlignment", _childAlignment);
}

} // namespace engine
