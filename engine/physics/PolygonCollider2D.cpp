#include "engine/physics/PolygonCollider2D.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/data/Fields.h"

namespace engine {

void PolygonCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    Field(v, "points", _points);
}

// Too few points would silently hold nothing; say so where the data can be fixed. Checked at
// the first frame so that code adding the collider can set its points first.
void PolygonCollider2D::Start() {
    if (_points.size() < 3)
        Log::Error("PolygonCollider2D on '" + Owner().Path() +
                   "', field 'points': needs at least 3 points, has " + std::to_string(_points.size()));
}

void PolygonCollider2D::RefreshShape(Shape2D& shape) const {
    if (shape.Kind() != ShapeKind::Polygon || shape.Offset() != Offset() || shape.Points() != _points)
        shape = Shape2D::Polygon(_points, Offset());
}

} // namespace engine
