#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle round the object (plus offset); its radius grows with the larger of the
// object's two scales. Field "radius".
class CircleCollider2D : public Collider2D {
  public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    void Fields(FieldVisitor& v) override;

  protected:
    void RefreshShape(Shape2D& shape) const override;

  private:
    float _radius = 0.5f;
};

} // namespace engine
