#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class Canvas;
class DrawList;
class RectTransform;

// Something a canvas draws: images, texts, particles. It fills its object's RectTransform
// (a 100 x 100 rect about the object's position when there is none). Raycast targets are
// what taps hit. Data fields: "color", "raycastTarget".
class Graphic : public Component {
  public:
    // Multiplies what is drawn; tweened by fades.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // A second multiplier owned by whatever drives the graphic's look (a button's state tint),
    // so it never overwrites the colour set in data or tweened by fades. Not a data field.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;

    // Adds this graphic's commands; `camera` maps the canvas plane to the screen (null for
    // screen-space canvases), `alpha` is the product of the panel groups above.
    virtual void Draw(DrawList& list, const Camera* camera, float alpha) const = 0;
    // Whether a screen point falls on it: inside its rect by default.
    virtual bool HitTest(Vec2 screenPoint) const;

    void Fields(FieldVisitor& v) override;

  protected:
    explicit Graphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}

    // The rect this graphic fills, in its object's own units.
    struct Area {
        Vec2 centre;
        Vec2 size;
    };
    Area LocalArea() const;
    Color Tinted(float alpha) const {
        return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a * alpha};
    }

  private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget;
};

} // namespace engine
