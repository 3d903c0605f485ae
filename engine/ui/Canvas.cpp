/*
 * Finds canvases in the object tree and puts the root ones in draw order. Of looks upward from an
 * object for its nearest canvas, while Collect looks downward and stops at the first canvas on
 * each branch. RootCanvases gathers from both scenes and then sorts by sorting order.
 */
#include "engine/ui/Canvas.h"

#include "engine/data/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

void Collect(const GameObject& object, std::vector<Canvas*>& out) {
    // An inactive object hides its whole branch from the search.
    if (!object.ActiveInHierarchy())
        return;
    if (Canvas* canvas = object.GetComponent<Canvas>()) {
        // A canvas owns its subtree: nested canvases draw as part of it.
        if (canvas->Enabled())
            out.push_back(canvas);
        // Also reached for a disabled canvas, so canvases nested in it are not collected in its
        // place.
        return;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        Collect(*object.Child(i), out);
}

void Collect(const Scene& scene, std::vector<Canvas*>& out) {
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        Collect(*scene.Root(i), out);
}

} // namespace

bool Canvas::IsRootCanvas() const {
    const GameObject* parent = Owner().Parent();
    // Of does not check whether a canvas is enabled, so one inside a disabled canvas is still not
    // a root.
    return !parent || !Of(*parent);
}

const Camera* Canvas::PlaneCamera() const {
    return IsScreenSpace() ? nullptr : Camera::Main(GetWorld());
}

Canvas* Canvas::Of(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent())
        if (Canvas* canvas = o->GetComponent<Canvas>())
            return canvas;
    return nullptr;
}

void Canvas::RootCanvases(World& world, std::vector<Canvas*>& out) {
    out.clear();
    Collect(world.ActiveScene(), out);
    Collect(world.PersistentScene(), out);
    // Insertion sort: stable (ties keep scene order) and allocation-free, for a handful of canvases.
    for (std::size_t i = 1; i < out.size(); ++i) {
        Canvas* c = out[i];
        std::size_t j = i;
        // The strict comparison keeps ties in place: orders 0, -1, 0 become -1, 0, 0 with the two
        // zeros in their collected order, the active scene's before the persistent scene's.
        for (; j > 0 && out[j - 1]->SortingOrder() > c->SortingOrder(); --j)
            out[j] = out[j - 1];
        out[j] = c;
    }
}

void Canvas::Fields(FieldVisitor& v) {
    Field(v, "renderMode", _renderMode);
    Field(v, "sortingOrder", _sortingOrder);
}

} // namespace engine
