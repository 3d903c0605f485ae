/*
 * Draws a sprite, or a plain coloured rect, as one entry in the draw list. Draw takes the
 * graphic's local area, lets Fitted shrink it to the sprite's aspect, and has ScreenQuad carry the
 * result through the object's transform and the camera.
 */
#include "engine/ui/Image.h"

#include "engine/data/Fields.h"
#include "engine/graphics/ScreenQuad.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Only shrinks, one axis at a time: a 200x100 sprite in a 100x100 rect has aspect 2, so the width
// stays 100 and the height becomes 50. Without a usable sprite size or area the division has no
// meaning and the area is returned as it came.
Graphic::Area Image::Fitted(Area area) const {
    const Vec2 pixels = _sprite ? _sprite->PixelSize() : Vec2{};
    if (!_preserveAspect || pixels.x <= 0 || pixels.y <= 0 || area.size.x <= 0 || area.size.y <= 0)
        return area;
    const float aspect = pixels.x / pixels.y;
    Vec2 size = area.size;
    if (size.x / size.y > aspect)
        size.x = size.y * aspect;
    else
        size.y = size.x / aspect;
    const RectTransform* rt = GetRectTransform();
    const Vec2 pivot = rt ? rt->Pivot() : Vec2{0.5f, 0.5f};
    // The spare room is shared out as the pivot says: a top-left pivot keeps the top-left corner.
    const Vec2 spare = area.size - size;
    // With 50 spare in height and a pivot y of 0.5, the picture's minimum corner moves by 25.
    const Vec2 min = area.centre - area.size * 0.5f + Vec2{spare.x * pivot.x, spare.y * pivot.y};
    return {min + size * 0.5f, size};
}

void Image::Draw(DrawList& list, const Camera* camera, float alpha) const {
    // A fully transparent image adds nothing to the list.
    const Color color = Tinted(alpha);
    if (color.a <= 0)
        return;
    const Area area = Fitted(LocalArea());
    const ScreenQuad quad = ScreenQuad::Place(GetTransform().LocalToWorld(), area.centre, area.size, camera);
    SpriteDraw draw;
    if (_sprite)
        draw.texture = _sprite->AssetPath();
    draw.position = quad.centre;
    draw.size = quad.size;
    draw.rotation = quad.rotation;
    draw.color = color;
    draw.flipX = quad.mirrored;
    draw.fill = _fill;
    list.AddSprite(draw);
}

void Image::Fields(FieldVisitor& v) {
    Field(v, "sprite", _sprite);
    Graphic::Fields(v);
    Field(v, "fillMethod", _fill.method);
    Field(v, "fillOrigin", _fill.origin);
    Field(v, "fillAmount", _fill.amount);
    Field(v, "fillClockwise", _fill.clockwise);
    Field(v, "preserveAspect", _preserveAspect);
}

} // namespace engine
