#pragma once
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;
class Canvas;

// The layout rectangle of a UI object, beside its Transform. Units are those of the canvas
// plane: canvas pixels with y down on screen-space canvases, world units (y up) in world space.
// Anchors and the pivot are fractions of a rect from its minimum corner: (0, 0) is the top-left
// on screen-space canvases. The parent's rect (the whole screen when the parent has no rect, or
// for a root object) gives the anchors; the rect's size is the anchors' span plus sizeDelta.
//
// The Transform holds the position: its world position IS the pivot's point in the plane, so
// moving, tweening or reparenting the Transform moves the rect, and AnchoredPosition() is read
// back from it. The layout writes the Transform's local position from "anchoredPosition" when
// the RectTransform is created (or first asked, if its object has not been active yet) and
// whenever the anchored position, anchors, pivot or size are set; the Transform's own
// position in data is replaced then (its z is kept). A root screen-space canvas's rect is the
// screen. Data fields: "anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta".
class RectTransform final : public Component {
  public:
    Vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 anchor);
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 anchor);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    // The pivot's offset from the anchors' reference point, in the parent's units.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const;
    // The rect in the object's own units, placed about its pivot (the pivot is at (0, 0)).
    Rect GetRect() const;
    // The pivot's point in the canvas plane: the Transform's world position.
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    // Plane points of the rect's corners, as seen on screen: bottom-left, top-left, top-right,
    // bottom-right; z is the object's.
    void GetWorldCorners(Vec3 corners[4]) const;
    // Hit test of a screen point against the rect as drawn (turns and scales included).
    bool Contains(Vec2 screenPoint) const;

    Canvas* GetCanvas() const;

    // A screen point as a point of the rect's own space (the space of GetRect()). Screen-space
    // canvases need no camera: their plane is the screen, so `camera` is not used for them.
    // World-space canvases need one; false without it, or when the rect is scaled to nothing.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                   const Camera* camera, Vec2& localPoint);

    void Fields(FieldVisitor& v) override;

  protected:
    void Awake() override;
    // A layout group on the parent places its children again when one comes or goes.
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool DrivenByCanvas() const;
    Rect ParentRect() const;
    Vec2 AnchorReference() const;
    void Apply(Vec2 anchoredPosition) const;
    // Sets a layout value keeping the anchored positions of this rect and every rect below it.
    template <class Change> void Relayout(Change change);
    // Lays out this rect and any above it that have not been laid out yet.
    void EnsureLaidOut() const;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition{};
    Vec2 _sizeDelta{100, 100};
    mutable bool _laidOut = false; // laid out lazily from const queries too
};

} // namespace engine
