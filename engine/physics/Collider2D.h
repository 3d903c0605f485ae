#pragma once
#include "engine/math/Vec.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/ColliderId.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/WorldShape2D.h"
#include "engine/scene/Component.h"

namespace engine {

class Physics2D;

// A 2D shape on an object, placed by the object's world transform (position, rotation
// about z, scale) and moved by an offset in the object's own space. A trigger tells the
// ITriggerHandler2D components of its object when other colliders come and go; nothing
// is ever pushed apart. Data fields: "isTrigger", "offset", plus the shape's own.
class Collider2D : public Component {
  public:
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }

    // False while switched off, while its object is inactive, and while it is leaving
    // (inside the exits its disabling causes).
    bool OverlapPoint(Vec2 worldPoint) const;
    // Axis-aligned world bounds of the shape where the object stands now, enabled or not.
    Bounds2D Bounds() const;
    // The shape where the object stands now. Valid until this collider is asked again.
    const WorldShape2D& WorldShape() const;
    // The shape in the object's own space, with its offset.
    const Shape2D& LocalShape() const;

    // Slot and generation of this component: never reused while the game runs.
    ColliderId Id() const;

    void Fields(FieldVisitor& v) override;

  protected:
    // Makes `shape` match the subclass's values; rebuilds only when they differ, so a
    // steady collider allocates nothing.
    virtual void RefreshShape(Shape2D& shape) const = 0;
    // Partners hear the exit now, while this collider can still be read.
    void OnDisable() final;

  private:
    friend class Physics2D;

    bool _isTrigger = false;
    Vec2 _offset{};
    mutable Shape2D _local;
    mutable WorldShape2D _world;
    Physics2D* _physics = nullptr; // the system holding this collider's pairs, if any
};

} // namespace engine
