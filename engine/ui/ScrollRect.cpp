#include "engine/ui/ScrollRect.h"

#include "engine/data/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// How far [lo, hi] must move to sit over [viewLo, viewHi]; a span no longer than the view is
// put with its leading edge (`leadLow`: the low end) on the view's.
float Fit(float lo, float hi, float viewLo, float viewHi, bool leadLow) {
    if (hi - lo <= viewHi - viewLo)
        return leadLow ? viewLo - lo : viewHi - hi;
    if (lo > viewLo)
        return viewLo - lo;
    if (hi < viewHi)
        return viewHi - hi;
    return 0;
}

} // namespace

void ScrollRect::SetContent(RectTransform* content) {
    _content = Ref<RectTransform>(content);
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.Get())
        return viewport;
    return GetComponent<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    _viewport = Ref<RectTransform>(viewport);
}

Rect ScrollRect::ContentBounds(const RectTransform& content, const RectTransform& viewport) const {
    Vec3 corners[4];
    content.GetWorldCorners(corners);
    const Transform& view = viewport.GetTransform();
    Vec2 local[4];
    for (int i = 0; i < 4; ++i)
        local[i] = view.InverseTransformPoint(corners[i].XY());
    return Rect::Around(local);
}

Vec2 ScrollRect::ClampOffset(Rect content, Rect view, bool yDown) const {
    Vec2 offset;
    if (_horizontal)
        offset.x = Fit(content.min.x, content.Max().x, view.min.x, view.Max().x, true);
    // The top leads: the low y on a y-down plane, the high y in the world.
    if (_vertical)
        offset.y = Fit(content.min.y, content.Max().y, view.min.y, view.Max().y, yDown);
    return offset;
}

void ScrollRect::ScrollBy(Vec2 delta) {
    RectTransform* content = Content();
    const RectTransform* viewport = Viewport();
    if (!IsActiveAndEnabled() || !content || !viewport || content == viewport)
        return;
    const Vec2 move{_horizontal ? delta.x : 0, _vertical ? delta.y : 0};
    Rect bounds = ContentBounds(*content, *viewport);
    bounds.min = bounds.min + move;
    const bool yDown = Canvas::RunsYDown(viewport->GetCanvas());
    const Vec2 local = move + ClampOffset(bounds, viewport->GetRect(), yDown);
    if (local == Vec2{0, 0})
        return;
    const Transform& view = viewport->GetTransform();
    const Vec2 plane = view.TransformPoint(local) - view.TransformPoint({0, 0});
    const Vec3 at = content->Position();
    content->SetPosition({at.x + plane.x, at.y + plane.y, at.z});
}

void ScrollRect::LateUpdate() {
    // The content's fitted size may change in its group's own LateUpdate, which can come after
    // this one: laying it out here clamps to the size this frame draws.
    if (const RectTransform* content = Content())
        if (LayoutGroup* group = content->GetComponent<LayoutGroup>())
            group->Layout();
    Clamp();
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    const RectTransform* viewport = Viewport();
    if (!viewport)
        return;
    const Canvas* canvas = viewport->GetCanvas();
    const Camera* camera = canvas ? canvas->PlaneCamera() : nullptr;
    Vec2 from, to;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*viewport, eventData.position - eventData.delta,
                                                           camera, from) ||
        !RectTransform::ScreenPointToLocalPointInRectangle(*viewport, eventData.position, camera, to))
        return;
    ScrollBy(to - from);
}

void ScrollRect::Fields(FieldVisitor& v) {
    Field(v, "content", _content);
    Field(v, "viewport", _viewport);
    Field(v, "horizontal", _horizontal);
    Field(v, "vertical", _vertical);
}

} // namespace engine
