#include "engine/ui/events/WorldRaycaster.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/events/IDragHandler.h"
#include "engine/ui/events/IPointerClickHandler.h"
#include "engine/ui/events/IPointerDownHandler.h"
#include "engine/ui/events/IPointerUpHandler.h"

namespace engine {
namespace {

struct Candidate {
    GameObject* object;
    bool drawn;
    int sortingOrder;
    float z;
};

Candidate Describe(GameObject& object) {
    const SpriteRenderer* renderer = object.GetComponent<SpriteRenderer>();
    const bool drawn = renderer && renderer->IsActiveAndEnabled();
    return {&object, drawn, drawn ? renderer->SortingOrder() : 0, object.GetTransform().Position().z};
}

bool IsPointerHandler(const Component& c) {
    return dynamic_cast<const IPointerDownHandler*>(&c) || dynamic_cast<const IDragHandler*>(&c) ||
           dynamic_cast<const IPointerUpHandler*>(&c) || dynamic_cast<const IPointerClickHandler*>(&c);
}

// Whether a pointer event on the object would reach anyone (it bubbles up to the ancestors).
bool HandlesPointer(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent())
        for (std::size_t i = 0; i < o->ComponentCount(); ++i)
            if (const Component* c = o->ComponentAt(i); c->IsActiveAndEnabled() && IsPointerHandler(*c))
                return true;
    return false;
}

bool DrawnAbove(const Candidate& a, const Candidate& b) {
    if (a.drawn != b.drawn)
        return a.drawn;
    if (a.sortingOrder != b.sortingOrder)
        return a.sortingOrder > b.sortingOrder;
    return a.z < b.z;
}

} // namespace

void WorldRaycaster::Raycast(Vec2 screen, std::vector<GameObject*>& hitsTopMostFirst) {
    const Camera* camera = Camera::Main(_world);
    if (!camera)
        return;
    const Vec2 point = camera->ScreenToWorldPoint(Vec3(screen)).XY();
    Physics2D::OverlapPointAll(_world, point, _colliders);

    // Colliders come in tree order; walking them backwards puts later siblings first
    // among equals, and the stable sort keeps that.
    std::vector<Candidate> candidates;
    for (auto it = _colliders.rbegin(); it != _colliders.rend(); ++it) {
        GameObject& object = (*it)->Owner();
        // A trigger nobody touches is an area, not a thing: a lit place must not swallow
        // the press meant for the item lying on it.
        if ((*it)->IsTrigger() && !HandlesPointer(object))
            continue;
        const bool seen = std::any_of(candidates.begin(), candidates.end(),
                                      [&](const Candidate& c) { return c.object == &object; });
        if (!seen)
            candidates.push_back(Describe(object));
    }
    std::stable_sort(candidates.begin(), candidates.end(), DrawnAbove);
    for (const Candidate& c : candidates)
        hitsTopMostFirst.push_back(c.object);
}

} // namespace engine
