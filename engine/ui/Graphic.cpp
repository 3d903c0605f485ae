/*
 * Gives graphics their shared geometry and data fields. The rect on the same object decides both
 * the area to fill and the default hit test, and the canvas is looked up through the parents at
 * each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/data/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr Vec2 LooseSize{100, 100};

} // namespace

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    return Canvas::Of(Owner());
}

bool Graphic::HitTest(Vec2 screenPoint) const {
    if (const RectTransform* rt = GetRectTransform())
        return rt->Contains(screenPoint);
    // Without a rect a graphic still has the loose area to draw in, but by default no point hits
    // it.
    return false;
}

Graphic::Area Graphic::LocalArea() const {
    if (const RectTransform* rt = GetRectTransform()) {
        const Rect r = rt->GetRect();
        return {r.Centre(), r.size};
    }
    // Centred on the object's own origin, so it spans -50 to 50 on both axes.
    return {{0, 0}, LooseSize};
}

void Graphic::Fields(FieldVisitor& v) {
    Field(v, "color", _color);
    Field(v, "raycastTarget", _raycastTarget);
}

} // namespace engine
