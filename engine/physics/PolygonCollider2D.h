#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A simple polygon, convex or concave, in the object's own units (before the offset).
// Field "points": [[x, y], ...], at least three, in order round the shape.
class PolygonCollider2D : public Collider2D {
  public:
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) { _points = std::move(points); }

    void Fields(FieldVisitor& v) override;

  protected:
    void Start() override;
    void RefreshShape(Shape2D& shape) const override;

  private:
    std::vector<Vec2> _points;
};

} // namespace engine
