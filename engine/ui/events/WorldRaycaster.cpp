#include "engine/ui/events/WorldRaycaster.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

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
