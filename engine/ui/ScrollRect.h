#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Rect.h"
#include "engine/ui/events/IDragHandler.h"

namespace engine {

class RectTransform;

// A scroll view. Dragging with the primary touch on it, or on anything below it with no drag
// handler of its own (the buttons of a list), moves "content" (a RectTransform below it, its
// children laid out by a layout group and its size fitted by a ContentSizeFitter as a rule) by
// the distance the pointer moved, along the axes "horizontal" and "vertical" allow; a drag
// that starts on a button does not click it.
// The content is kept over the viewport ("viewport", else the scroll view's own rect): on a
// movable axis, a content larger than the viewport leaves no gap at either edge, and one no
// larger keeps its left (or top) edge on the viewport's. Clamped again in every LateUpdate, the
// content's layout group laid out first, so a content that grows or shrinks is put back at once. No inertia,
// no elastic edges. A press must land on a raycast target to start a drag: give the scroll view an Image
// (transparent if need be) so presses between the buttons reach it, and a RectMask2D on the
// viewport to clip what scrolls out of it.
// A vertical list: content anchored and pivoted at its top centre ((0.5, 0) on a screen-space
// canvas), so it grows downwards from the viewport's top.
// Data fields: "content", "viewport", "horizontal", "vertical" (both true by default).
class ScrollRect final : public Component, public IDragHandler {
  public:
    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content);
    // The viewport's rect: "viewport", else its own.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool vertical) { _vertical = vertical; }

    // Moves the content by `delta` in the viewport's units (x right; y as the canvas runs),
    // on the movable axes, then clamps it.
    void ScrollBy(Vec2 delta);
    // Puts the content back over the viewport now.
    void Clamp() { ScrollBy({0, 0}); }

    void OnDrag(const PointerEventData& eventData) override;

    void Fields(FieldVisitor& v) override;

  protected:
    void OnEnable() override { Clamp(); }
    void LateUpdate() override;

  private:
    // The content's rect in the viewport's own units.
    Rect ContentBounds(const RectTransform& content, const RectTransform& viewport) const;
    Vec2 ClampOffset(Rect content, Rect view, bool yDown) const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
};

} // namespace engine
