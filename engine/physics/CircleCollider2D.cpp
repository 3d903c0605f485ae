/*
 * Lists a circle collider's data fields and rebuilds the shape passed in when its kind, radius or
 * offset differs.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/data/Fields.h"

namespace engine {

void CircleCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    Field(v, "radius", _radius);
}

void CircleCollider2D::RefreshShape(Shape2D& shape) const {
    if (shape.Kind() != ShapeKind::Circle || shape.Radius() != _radius || shape.Offset() != Offset())
        shape = Shape2D::Circle(_radius, Offset());
}

} // namespace engine
