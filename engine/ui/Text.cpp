/*
 * Turns a label's state into one TextDraw per Draw call and exposes the same state as data fields.
 * The rect is mapped to the screen first, and the font size is scaled along with it.
 */
#include "engine/ui/Text.h"

#include "engine/data/Fields.h"
#include "engine/graphics/ScreenQuad.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

namespace engine {

void Text::Draw(DrawList& list, const Camera* camera, float alpha) const {
    const Color color = Tinted(alpha);
    // Tested after tinting, so a label faded out by `alpha` adds nothing to the list.
    if (_text.empty() || color.a <= 0)
        return;
    const Area area = LocalArea();
    const ScreenQuad quad = ScreenQuad::Place(GetTransform().LocalToWorld(), area.centre, area.size, camera);
    TextDraw draw;
    draw.text = _text;
    draw.rectMin = quad.centre - quad.size * 0.5f;
    draw.rectSize = quad.size;
    // Only the vertical scale counts: size 24 at scale (3, 2) draws at 48.
    draw.fontSize = _fontSize * quad.scale.y;
    draw.color = color;
    draw.align = _alignment;
    draw.verticalAlign = _verticalAlignment;
    draw.wrap = _wrap;
    list.AddText(draw);
}

void Text::Fields(FieldVisitor& v) {
    Field(v, "text", _text);
    Field(v, "fontSize", _fontSize);
    Graphic::Fields(v);
    Field(v, "alignment", _alignment);
    Field(v, "verticalAlignment", _verticalAlignment);
    Field(v, "wrap", _wrap);
}

} // namespace engine
