#pragma once
#include "engine/math/Affine2.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {

// Position, rotation about z (degrees) and scale of an object, relative to its parent.
// Every object has exactly one, as its first component.
class Transform : public Component {
  public:
    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p) { _localPosition = p; }
    float LocalRotationZ() const { return _localRotationZ; }
    void SetLocalRotationZ(float degrees) { _localRotationZ = degrees; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 s) { _localScale = s; }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float RotationZ() const; // world rotation about z, degrees
    void SetRotationZ(float worldDegrees);
    Vec3 LossyScale() const;

    // Local-to-world map in the xy plane; z is carried separately (sum of local z's).
    Affine2 LocalToWorld() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }

    Transform* Parent() const;
    std::size_t ChildCount() const;
    Transform* GetChild(std::size_t index) const;
    // worldPositionStays keeps the world position, rotation and scale.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    void Fields(FieldVisitor& v) override;

  private:
    Vec3 _localPosition{};
    float _localRotationZ = 0;
    Vec3 _localScale = Vec3::One();
};

} // namespace engine
