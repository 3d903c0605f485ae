/*
 * Works out a collider's world shape on request: the subclass refreshes the local shape, then the
 * object's transform places it. Point tests and bounds both take this path.
 */
#include "engine/physics/Collider2D.h"

#include "engine/data/Fields.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Transform.h"

namespace engine {

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    return IsAlive() && IsActiveAndEnabled() && WorldShape().Contains(worldPoint);
}

Bounds2D Collider2D::Bounds() const {
    return WorldShape().Bounds();
}

const WorldShape2D& Collider2D::WorldShape() const {
    LocalShape().ToWorld(GetTransform().LocalToWorld(), _world);
    return _world;
}

const Shape2D& Collider2D::LocalShape() const {
    RefreshShape(_local);
    return _local;
}

ColliderId Collider2D::Id() const {
    // The slot fills the upper 32 bits: slot 2, generation 5 gives 0x200000005. The cast comes
    // first so that the shift works on 64 bits.
    return static_cast<ColliderId>(SlotIndex()) << 32 | SlotGeneration();
}

void Collider2D::Fields(FieldVisitor& v) {
    Field(v, "isTrigger", _isTrigger);
    Field(v, "offset", _offset);
}

void Collider2D::OnDisable() {
    if (Physics2D* physics = _physics)
        physics->ColliderLeft(*this);
}

} // namespace engine
