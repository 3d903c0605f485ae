/*
 * Resizes a rect to fit the layout group beside it. Changing a mode or enabling the component does
 * not resize directly: Relayout asks the group to lay out, and the group calls Fit in turn.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/data/Fields.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    _horizontalFit = mode;
    Relayout();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    _verticalFit = mode;
    Relayout();
}

void ContentSizeFitter::Relayout() const {
    if (LayoutGroup* group = GetComponent<LayoutGroup>())
        group->Layout();
}

void ContentSizeFitter::Fit(LayoutGroup& group) const {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!IsActiveAndEnabled() || !rt)
        return;
    const Vec2 preferred = group.PreferredSize();
    const Vec2 size = rt->Size();
    // An unconstrained axis wants its present size, so its difference below is zero.
    const Vec2 wanted{_horizontalFit == FitMode::PreferredSize ? preferred.x : size.x,
                      _verticalFit == FitMode::PreferredSize ? preferred.y : size.y};
    // Only a real change resizes: resizing re-lays out the children.
    if (wanted != size)
        rt->SetSizeDelta(rt->SizeDelta() + (wanted - size));
}

void ContentSizeFitter::Fields(FieldVisitor& v) {
    Field(v, "horizontalFit", _horizontalFit);
    Field(v, "verticalFit", _verticalFit);
}

} // namespace engine
