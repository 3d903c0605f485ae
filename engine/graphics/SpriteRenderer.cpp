/*
 * Measures a sprite in world units from its own size and the object's scale, and lists the drawing
 * settings as data fields.
 */
#include "engine/graphics/SpriteRenderer.h"

#include <cmath>

#include "engine/data/Fields.h"
#include "engine/scene/Transform.h"

namespace engine {

Vec2 SpriteRenderer::WorldSize() const {
    if (!_sprite)
        return {};
    const Vec2 size = _sprite->WorldSize();
    const Vec3 scale = GetTransform().LossyScale();
    // The absolute value keeps sizes positive under a mirroring scale: a scale of -2 doubles the
    // size.
    return {size.x * std::abs(scale.x), size.y * std::abs(scale.y)};
}

void SpriteRenderer::Fields(FieldVisitor& v) {
    Field(v, "sprite", _sprite);
    Field(v, "color", _color);
    Field(v, "sortingOrder", _sortingOrder);
    Field(v, "flipX", _flipX);
    Field(v, "flipY", _flipY);
}

} // namespace engine
