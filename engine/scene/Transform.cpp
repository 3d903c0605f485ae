/*
 * Derives world position, rotation and scale from the local values by walking up the parents on
 * each call, so nothing is cached or needs invalidating. The setters turn world values back into
 * local ones. SetParent moves an object within the tree, restores its world values if asked, and
 * reports a change of activity to the world.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

Affine2 Transform::LocalToWorld() const {
    const Affine2 local = Affine2::TRS(_localPosition.XY(), _localRotationZ, _localScale.XY());
    const Transform* parent = Parent();
    // The parent's map stands on the left so that the local one is applied to a point first.
    return parent ? parent->LocalToWorld() * local : local;
}

Vec3 Transform::Position() const {
    const Transform* parent = Parent();
    if (!parent)
        return _localPosition;
    const Vec2 xy = parent->LocalToWorld().Apply(_localPosition.XY());
    // Parent scale and rotation affect x and y but not z. Under an unrotated root at (10, 0, 5)
    // with scale 2, local (3, 1, 1) becomes (16, 2, 6).
    return {xy.x, xy.y, parent->Position().z + _localPosition.z};
}

void Transform::SetPosition(Vec3 world) {
    const Transform* parent = Parent();
    if (!parent) {
        _localPosition = world;
        return;
    }
    const Vec2 xy = parent->LocalToWorld().Inverse().Apply(world.XY());
    _localPosition = {xy.x, xy.y, world.z - parent->Position().z};
}

float Transform::RotationZ() const {
    const Transform* parent = Parent();
    return parent ? parent->RotationZ() + _localRotationZ : _localRotationZ;
}

void Transform::SetRotationZ(float worldDegrees) {
    const Transform* parent = Parent();
    // With the parent at 30 degrees, a world angle of 90 is stored as 60.
    _localRotationZ = parent ? worldDegrees - parent->RotationZ() : worldDegrees;
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    if (!parent)
        return _localScale;
    const Vec3 p = parent->LossyScale();
    return {p.x * _localScale.x, p.y * _localScale.y, p.z * _localScale.z};
}

Transform* Transform::Parent() const {
    // The hierarchy lives in GameObject alone; a Transform holds no links of its own that could
    // fall out of step.
    GameObject* parent = Owner().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

std::size_t Transform::ChildCount() const {
    return Owner().ChildCount();
}

Transform* Transform::GetChild(std::size_t index) const {
    GameObject* child = Owner().Child(index);
    return child ? &child->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& self = Owner();
    GameObject* newParent = parent ? &parent->Owner() : nullptr;
    if (newParent == self.Parent())
        return;
    // The walk starts at the new parent itself, so parenting an object to itself is refused too. A
    // loop would make every upward walk endless.
    for (GameObject* p = newParent; p; p = p->Parent()) {
        if (p == &self) {
            Log::Error("SetParent: '" + self.Path() + "' cannot become a child of its own descendant");
            return;
        }
    }
    // These must be read before Detach, while the old parent still contributes to them.
    const Vec3 worldPos = Position();
    const float worldRot = RotationZ();
    const Vec3 worldScale = LossyScale();
    Scene* target = newParent ? newParent->GetScene() : self.GetScene();
    std::unique_ptr<GameObject> me = self.Detach();
    if (!me || !target) {
        Log::Error("SetParent: '" + self.Name() + "' is not in a scene");
        return;
    }
    // Detach leaves the cached flag alone, so this is still the state under the old parent.
    const bool wasActive = self.ActiveInHierarchy();
    if (newParent) {
        self._parent = newParent;
        newParent->_children.push_back(std::move(me));
    } else {
        target->AddRoot(std::move(me));
    }
    self.SetSceneRecursive(target);
    if (worldPositionStays) {
        // SetPosition and SetRotationZ convert through the current parent, so they must follow the
        // relinking above.
        SetPosition(worldPos);
        SetRotationZ(worldRot);
        const Vec3 ps = newParent ? newParent->GetTransform().LossyScale() : Vec3::One();
        // World scale 6 under a parent of scale 2 gives local 3. A parent scale of 0 cannot be
        // divided out, so the world value is kept as the local one.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        _localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    self.RefreshActive();
    const bool nowActive = self.ActiveInHierarchy();
    // Runs last, so callbacks see the object with its final parent, scene and local values.
    if (wasActive != nowActive && target->GetKind() != Scene::Kind::Assets) {
        if (nowActive)
            target->GetWorld().Activate(self);
        else
            target->GetWorld().Deactivate(self);
    }
}

void Transform::Fields(FieldVisitor& v) {
    // The local values are the ones visited, since the world ones follow from them and the
    // parents.
    Field(v, "position", _localPosition);
    Field(v, "rotation", _localRotationZ);
    Field(v, "scale", _localScale);
}

} // namespace engine
