/*
 * Turns masks into screen rects and intersects them. Callers walking down a hierarchy pass the
 * same clip through Narrow at each object, so it gathers the masks met on the way.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/graphics/ScreenQuad.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect RectMask2D::ScreenRect() const {
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt)
        return {};
    const Canvas* canvas = rt->GetCanvas();
    const Camera* camera = canvas ? canvas->PlaneCamera() : nullptr;
    if (canvas && !canvas->IsScreenSpace() && !camera)
        return {};
    Vec3 corners[4];
    rt->GetWorldCorners(corners);
    Vec2 screen[4];
    // A turned rect has no axis-aligned edges on screen, so all four corners are projected and
    // boxed.
    for (int i = 0; i < 4; ++i)
        screen[i] = ScreenQuad::ToScreen(corners[i].XY(), camera);
    return Rect::Around(screen);
}

void RectMask2D::Narrow(const GameObject& object, std::optional<Rect>& clip) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const auto* mask = dynamic_cast<const RectMask2D*>(object.ComponentAt(i));
        if (!mask || !mask->IsAlive() || !mask->Enabled())
            continue;
        const Rect own = mask->ScreenRect();
        // The first mask sets the clip and later ones can only shrink it; masks that do not
        // overlap leave a zero-size rect, which still clips, unlike an empty optional.
        clip = clip ? clip->Overlap(own) : own;
    }
}

} // namespace engine
