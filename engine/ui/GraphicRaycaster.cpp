#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {

bool GroupsBlock(const GameObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const auto* group = dynamic_cast<const CanvasGroup*>(object.ComponentAt(i));
        if (group && group->IsAlive() && group->Enabled() && !group->BlocksRaycasts())
            return false;
    }
    return true;
}

bool Hit(const GameObject& object, Vec2 point) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const auto* graphic = dynamic_cast<const Graphic*>(object.ComponentAt(i));
        if (graphic && graphic->IsActiveAndEnabled() && graphic->RaycastTarget() && graphic->HitTest(point))
            return true;
    }
    return false;
}

// In draw order; the caller reverses.
void Walk(GameObject& object, Vec2 point, std::vector<GameObject*>& out, std::optional<Rect> clip) {
    // A group that does not block raycasts takes its whole subtree out of hit-testing.
    if (!object.ActiveInHierarchy() || !GroupsBlock(object))
        return;
    // Outside a mask nothing below it is seen, so nothing below it is hit.
    RectMask2D::Narrow(object, clip);
    if (clip && !clip->Contains(point))
        return;
    if (Hit(object, point))
        out.push_back(&object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        Walk(*object.Child(i), point, out, clip);
}

} // namespace

void GraphicRaycaster::Raycast(World& world, Vec2 screenPoint, std::vector<GameObject*>& out,
                               std::optional<CanvasLayer> layer) {
    out.clear();
    std::vector<Canvas*> canvases;
    Canvas::RootCanvases(world, canvases);
    for (Canvas* canvas : canvases)
        if (!layer || canvas->Layer() == *layer)
            Walk(canvas->Owner(), screenPoint, out, std::nullopt);
    std::reverse(out.begin(), out.end());
}

} // namespace engine
