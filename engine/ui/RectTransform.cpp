/*
 * Computes a rect from its parent's rect, its anchors, pivot and size delta, and keeps the
 * object's Transform in step. Once laid out, the Transform's local position is the live state and
 * the anchored position is worked out from it; _anchoredPosition holds the starting value that the
 * first Apply uses. Sizes are not stored but computed up the parent chain on request. Position
 * queries call EnsureLaidOut first, so they also work before Awake has run.
 */
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
Vec2 LerpEach(Vec2 a, Vec2 b, Vec2 t) {
    return {Lerp(a.x, b.x, t.x), Lerp(a.y, b.y, t.y)};
}

// Goes through objects without a RectTransform too, since rects further down can still depend on
// the one being changed. Parents are listed before their children, and Relayout applies them in
// that order.
void CaptureBelow(const GameObject& object, std::vector<std::pair<RectTransform*, Vec2>>& out) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const GameObject& child = *object.Child(i);
        if (RectTransform* rt = child.GetComponent<RectTransform>())
            out.emplace_back(rt, rt->AnchoredPosition());
        CaptureBelow(child, out);
    }
}

} // namespace

// Anchored positions are derived from the current layout, so they must be read before the change
// runs. A child anchored at the middle of a 200 wide parent has its reference 100 from the
// parent's left edge; at 300 wide it is 150, and applying the saved position moves the child along
// by the difference.
template <class Change> void RectTransform::Relayout(Change change) {
    // Children sit relative to this rect's size and pivot, so they are put back where their
    // anchors say once it changed.
    const Vec2 own = AnchoredPosition();
    std::vector<std::pair<RectTransform*, Vec2>> below;
    CaptureBelow(Owner(), below);
    change();
    Apply(own);
    for (auto& [rt, position] : below)
        rt->Apply(position);
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
    Relayout([&] { _anchorMin = anchor; });
}
void RectTransform::SetAnchorMax(Vec2 anchor) {
    Relayout([&] { _anchorMax = anchor; });
}
void RectTransform::SetPivot(Vec2 pivot) {
    Relayout([&] { _pivot = pivot; });
}
void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    Relayout([&] { _sizeDelta = sizeDelta; });
}

// Read back from the Transform, so a move made directly on the Transform shows up here.
Vec2 RectTransform::AnchoredPosition() const {
    EnsureLaidOut();
    return GetTransform().LocalPosition().XY() - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    EnsureLaidOut(); // the rects above must stand where their layout puts them
    Apply(position);
}

// Anchors that meet at a point leave just the size delta; anchors 0 and 1 in a parent 400 wide
// with a delta of -20 give 380.
Vec2 RectTransform::Size() const {
    if (DrivenByCanvas())
        return Screen::Size();
    return Mul(ParentRect().size, _anchorMax - _anchorMin) + _sizeDelta;
}

// In local space, where the pivot is the origin: 200x100 with a pivot of (0.5, 0.5) starts at
// (-100, -50).
Rect RectTransform::GetRect() const {
    const Vec2 size = Size();
    return {{-_pivot.x * size.x, -_pivot.y * size.y}, size};
}

Vec3 RectTransform::Position() const {
    EnsureLaidOut();
    return GetTransform().Position();
}

void RectTransform::SetPosition(Vec3 position) {
    EnsureLaidOut();
    GetTransform().SetPosition(position);
}

// Fills the corners in the order bottom-left, top-left, top-right, bottom-right, as seen on screen
// before any rotation or mirroring.
void RectTransform::GetWorldCorners(Vec3 corners[4]) const {
    EnsureLaidOut();
    const Rect r = GetRect();
    const Vec2 lo = r.min, hi = r.Max();
    const bool yDown = Canvas::RunsYDown(GetCanvas());
    // The screen's bottom is the rect's max y on a y-down plane and its min y in the world.
    const float bottom = yDown ? hi.y : lo.y, top = yDown ? lo.y : hi.y;
    const Vec2 local[4] = {{lo.x, bottom}, {lo.x, top}, {hi.x, top}, {hi.x, bottom}};
    const Transform& t = GetTransform();
    const Affine2 m = t.LocalToWorld();
    const float z = t.Position().z;
    for (int i = 0; i < 4; ++i)
        corners[i] = Vec3(m.Apply(local[i]), z);
}

bool RectTransform::Contains(Vec2 screenPoint) const {
    const Canvas* canvas = GetCanvas();
    const Camera* camera = canvas ? canvas->PlaneCamera() : nullptr;
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(*this, screenPoint, camera, local) && GetRect().Contains(local);
}

Canvas* RectTransform::GetCanvas() const {
    return Canvas::Of(Owner());
}

// Writes localPoint only when it returns true. On a screen-space canvas, or with no canvas, the
// screen point is already on the rect's plane and the camera is ignored.
bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                       const Camera* camera, Vec2& localPoint) {
    rect.EnsureLaidOut();
    const Canvas* canvas = rect.GetCanvas();
    Vec2 plane = screenPoint;
    if (canvas && !canvas->IsScreenSpace()) {
        if (!camera)
            return false;
        plane = camera->ScreenToWorldPoint(Vec3(screenPoint)).XY();
    }
    const Affine2 m = rect.GetTransform().LocalToWorld();
    // A zero determinant, as from a scale of 0 on one axis, means the matrix has no inverse.
    if (m.a * m.d - m.b * m.c == 0)
        return false;
    localPoint = m.Inverse().Apply(plane);
    return true;
}

bool RectTransform::DrivenByCanvas() const {
    const Canvas* canvas = Owner().GetComponent<Canvas>();
    return canvas && canvas->IsScreenSpace() && canvas->IsRootCanvas();
}

Rect RectTransform::ParentRect() const {
    const GameObject* parent = Owner().Parent();
    if (!parent)
        return {{0, 0}, Screen::Size()};
    if (const RectTransform* rt = parent->GetComponent<RectTransform>())
        return rt->GetRect();
    // A plain object between rects stands for the whole screen, wherever it sits.
    const Transform& t = parent->GetTransform();
    // The screen's corners are brought into the parent's own space: for an unscaled, unrotated
    // parent at (100, 50) the minimum is (-100, -50).
    const Vec2 min = t.InverseTransformPoint({0, 0});
    return {min, t.InverseTransformPoint(Screen::Size()) - min};
}

Vec2 RectTransform::AnchorReference() const {
    if (DrivenByCanvas())
        return {};
    const Rect parent = ParentRect();
    // The pivot picks the point between the anchors: with anchors 0 and 1 in a parent running from
    // -100 to 100, a pivot of 0.5 gives 0 and a pivot of 0 gives -100.
    return parent.min + Mul(parent.size, LerpEach(_anchorMin, _anchorMax, _pivot));
}

// Const because lazy layout calls it from const queries, though it moves the Transform. A
// canvas-driven rect ignores the given position and puts its pivot where the rect covers the
// screen from (0, 0). The local z is kept.
void RectTransform::Apply(Vec2 anchoredPosition) const {
    Transform& t = GetTransform();
    const Vec2 xy = DrivenByCanvas() ? Mul(_pivot, Screen::Size()) : AnchorReference() + anchoredPosition;
    t.SetLocalPosition({xy.x, xy.y, t.LocalPosition().z});
    _laidOut = true;
}

// Climbs to the root without stopping at a rect that is already laid out, as one above it may
// still be waiting.
void RectTransform::EnsureLaidOut() const {
    for (const GameObject* o = &Owner(); o; o = o->Parent()) {
        const RectTransform* rt = o->GetComponent<RectTransform>();
        if (rt && !rt->_laidOut)
            rt->Apply(rt->_anchoredPosition);
    }
}

// An earlier query may have laid the rect out already; applying the starting value again would
// undo any move made since.
void RectTransform::Awake() {
    if (!_laidOut)
        Apply(_anchoredPosition);
}

// Lets the parent's layout groups make room at once; OnDisable likewise lets them close the gap.
void RectTransform::OnEnable() {
    LayoutGroup::ChildChanged(Owner());
}

void RectTransform::OnDisable() {
    LayoutGroup::ChildChanged(Owner());
}

// The setters move the Transform and leave _anchoredPosition as it was, so it is refreshed before
// the fields are visited.
void RectTransform::Fields(FieldVisitor& v) {
    // A copy of a live rect starts where the original stands now, not where its data put it.
    if (_laidOut)
        _anchoredPosition = AnchoredPosition();
    Field(v, "anchorMin", _anchorMin);
    Field(v, "anchorMax", _anchorMax);
    Field(v, "pivot", _pivot);
    Field(v, "anchoredPosition", _anchoredPosition);
    Field(v, "sizeDelta", _sizeDelta);
}

} // namespace engine
