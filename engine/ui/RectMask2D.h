#pragma once
#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

// Clips the drawing and the hit-testing of the graphics on its object and below it to its
// RectTransform as seen on screen (the screen-aligned box around it when it is turned). Masks
// nest: a graphic shows, and takes taps, only where every enabled mask above it overlaps. A
// disabled mask clips nothing. The viewport of a ScrollRect is the usual place for one.
// No data fields.
class RectMask2D final : public Component {
  public:
    // The clip rect in canvas pixels (top-left corner, y down). Empty when it has no
    // RectTransform, or its world-space canvas has no camera to show it.
    Rect ScreenRect() const;

    // Narrows `clip` (none: not clipped yet) by the enabled masks on the object.
    static void Narrow(const GameObject& object, std::optional<Rect>& clip);
};

} // namespace engine
