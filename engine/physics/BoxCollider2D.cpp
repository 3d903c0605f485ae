/*
 * Lists a box collider's data fields and rebuilds the shape passed in when its kind, size or
 * offset differs.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/data/Fields.h"

namespace engine {

void BoxCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    Field(v, "size", _size);
}

void BoxCollider2D::RefreshShape(Shape2D& shape) const {
    if (shape.Kind() != ShapeKind::Box || shape.Size() != _size || shape.Offset() != Offset())
        shape = Shape2D::Box(_size, Offset());
}

} // namespace engine
