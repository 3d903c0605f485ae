#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {

class World;

// An orthographic camera looking along +z at the world plane. The world is y-up; screen points
// are canvas pixels with the origin at the top-left and y down (engine/graphics/Screen.h), so
// every conversion flips y about the screen's centre. The view is 2 * OrthographicSize() world
// units tall and as wide as the screen's aspect gives; the camera's turn about z turns the view.
// A screen point's z is the depth in front of the camera: a camera at z = -10 maps depth 10 to
// the plane z = 0. Data fields: "orthographicSize", "backgroundColor", "mainCamera".
class Camera final : public Component {
  public:
    // Half the view's height in world units; tweened for zooms.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    bool IsMainCamera() const { return _mainCamera; }
    void SetMainCamera(bool main) { _mainCamera = main; }

    // Screen pixels per world unit at the current size.
    float PixelsPerUnit() const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;

    // The camera that draws the world: the first active, enabled camera flagged "mainCamera",
    // else the first active, enabled one; the active scene is searched before the persistent
    // one. Null when there is none.
    static Camera* Main(World& world);

    void Fields(FieldVisitor& v) override;

  private:
    float _orthographicSize = 5;
    Color _backgroundColor{0.19f, 0.30f, 0.47f, 1};
    bool _mainCamera = false;
};

} // namespace engine
