#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/scene/FramePhase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;
class GameObject;
class SpriteRenderer;
class World;

// Turns the world into one frame's draw list, at the Draw phase of every frame (or only when
// asked, for headless runs that draw just their screenshots). In order: the main camera's
// background as the clear colour; background root canvases (negative sorting order); world
// sprites of active objects through the main camera, by sorting order, then farther z first,
// then tree order; the other root canvases by sorting order, each in tree order with panel-group
// alpha multiplied down and clipped to the RectMask2D rects above (commands carry the clip; a
// subtree masked out entirely adds none); last, the ads the SDK shows (the bottom banner strip, a full-screen
// ad). A steady frame allocates nothing: storage is reused. Adds itself to the world's systems and removes
// itself when destroyed; the world must outlive it.
class RenderSystem final : public IFrameSystem {
  public:
    explicit RenderSystem(World& world, bool buildEachFrame = true);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    void Step(FramePhase phase) override;
    void Build();

    const DrawList& List() const { return _list; }
    Color ClearColor() const { return _clear; }
    // The world frame the list was last built at (-1 before the first build).
    long long BuiltFrame() const { return _builtFrame; }
    World& GetWorld() const { return _world; }

    // The bottom strip an ads banner takes, in canvas pixels.
    static constexpr float BannerHeight = 80;

  private:
    struct SpriteEntry {
        const SpriteRenderer* renderer;
        int order;
        float z;
        std::uint32_t sequence;
    };

    void CollectSprites(const GameObject& object);
    void DrawWorld(const Camera& camera);
    void DrawCanvases(CanvasLayer layer);
    void DrawUi(const GameObject& object, const Camera* camera, float alpha, std::optional<Rect> clip);
    void DrawAds();

    World& _world;
    bool _buildEachFrame;
    DrawList _list;
    Color _clear = Color::Black();
    std::vector<SpriteEntry> _sprites;
    std::vector<Canvas*> _canvases;
    long long _builtFrame = -1;
};

} // namespace engine
