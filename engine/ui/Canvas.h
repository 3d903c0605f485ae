#pragma once
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class World;

// How a canvas maps its elements to the screen. Screen-space canvases, overlay or camera, are
// drawn in canvas pixels after the world: an element at world (x, y) is drawn at pixel (x, y).
// World-space canvases sit in the world and are seen through the main camera.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
template <> struct EnumNames<RenderMode> {
    static constexpr const char* Names[] = {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"};
};

// Which side of the world sprites a root canvas is drawn on.
enum class CanvasLayer { BehindWorld, OverWorld };

// The root of a UI tree. Root canvases draw by sorting order, each in tree order (later siblings
// on top); a canvas inside another draws as part of it. A root canvas with a negative sorting
// order is a background: it draws before the world sprites (a picture behind the room) and is
// hit by taps only where no world collider is. The others draw after the world and are hit
// before it. Frame order: background canvases, world, canvases, ads. A root screen-space
// canvas's RectTransform covers the whole screen. A disabled canvas draws nothing.
// Data fields: "renderMode", "sortingOrder".
class Canvas final : public Component {
  public:
    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool IsScreenSpace() const { return _renderMode != RenderMode::WorldSpace; }
    CanvasLayer Layer() const {
        return _sortingOrder < 0 ? CanvasLayer::BehindWorld : CanvasLayer::OverWorld;
    }
    // No canvas above it.
    bool IsRootCanvas() const;

    // The camera its elements are seen through: none for screen-space canvases, the main
    // camera for world space (null when the scene has none).
    const Camera* PlaneCamera() const;

    // The nearest canvas on the object or above it.
    static Canvas* Of(const GameObject& object);
    // Screen-space planes (and loose rects, under no canvas) run y down; world-space ones y up.
    static bool RunsYDown(const Canvas* canvas) { return !canvas || canvas->IsScreenSpace(); }
    // The active, enabled root canvases of the active then the persistent scene, in draw order.
    // Reuses `out`'s storage.
    static void RootCanvases(World& world, std::vector<Canvas*>& out);

    void Fields(FieldVisitor& v) override;

  private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
};

} // namespace engine
