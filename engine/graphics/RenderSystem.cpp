/*
 * Rebuilds the draw list by walking the world's object trees. Build fetches the camera and the
 * root canvases once and calls the drawing methods in painting order, each appending to the shared
 * _list. Sprites are first gathered in _sprites and sorted, while UI is appended during the walk,
 * with alpha and clip handed down from parent to child.
 */
#include "engine/graphics/RenderSystem.h"

#include <algorithm>

#include "engine/app/Platform.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/ScreenQuad.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/sdk/ads/AdOverlay.h"
#include "engine/sdk/ads/AdsSdk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {

constexpr Color AdBackground{0.08f, 0.08f, 0.10f, 1};
constexpr Color AdLabel{0.85f, 0.85f, 0.85f, 1};

// With equal order, z 5 is drawn before z 2, and order 1 comes after both. The sequence settles
// full ties, which std::sort would otherwise leave in no fixed order.
bool DrawsBefore(const auto& a, const auto& b) {
    if (a.order != b.order)
        return a.order < b.order;
    if (a.z != b.z)
        return a.z > b.z; // farther from the camera first
    return a.sequence < b.sequence;
}

// The active scene comes first, so on a full tie its sprites are drawn before those of the
// persistent scene.
void ForEachRoot(World& world, auto visit) {
    for (const Scene* scene : {&world.ActiveScene(), &world.PersistentScene()})
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            visit(*scene->Root(i));
}

} // namespace

RenderSystem::RenderSystem(World& world, bool buildEachFrame)
    : _world(world), _buildEachFrame(buildEachFrame) {
    _world.AddSystem(FramePhase::Draw, this);
}

RenderSystem::~RenderSystem() {
    _world.RemoveSystem(this);
}

void RenderSystem::Step(FramePhase phase) {
    if (phase == FramePhase::Draw && _buildEachFrame)
        Build();
}

void RenderSystem::Build() {
    _list.Clear();
    const Camera* camera = Camera::Main(_world);
    // Without a camera the frame clears to black and shows no sprites, but canvases that need no
    // camera and ads are still drawn.
    _clear = camera ? camera->BackgroundColor() : Color::Black();
    Canvas::RootCanvases(_world, _canvases);
    DrawCanvases(CanvasLayer::BehindWorld);
    if (camera)
        DrawWorld(*camera);
    DrawCanvases(CanvasLayer::OverWorld);
    DrawAds();
    _builtFrame = _world.FrameIndex();
}

void RenderSystem::CollectSprites(const GameObject& object) {
    if (!object.ActiveInHierarchy())
        return;
    const SpriteRenderer* r = object.GetComponent<SpriteRenderer>();
    // A missing or disabled renderer, or one without a sprite, skips just this object; its
    // children are still visited. An inactive object drops its whole subtree.
    if (r && r->IsActiveAndEnabled() && r->GetSprite()) {
        const float z = object.GetTransform().Position().z;
        _sprites.push_back({r, r->SortingOrder(), z, static_cast<std::uint32_t>(_sprites.size())});
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        CollectSprites(*object.Child(i));
}

void RenderSystem::DrawWorld(const Camera& camera) {
    _sprites.clear();
    ForEachRoot(_world, [this](const GameObject& root) { CollectSprites(root); });
    std::sort(_sprites.begin(), _sprites.end(),
              [](const SpriteEntry& a, const SpriteEntry& b) { return DrawsBefore(a, b); });
    for (const SpriteEntry& e : _sprites) {
        const SpriteRenderer& r = *e.renderer;
        const Sprite& sprite = *r.GetSprite();
        const ScreenQuad quad =
            ScreenQuad::Place(r.GetTransform().LocalToWorld(), {0, 0}, sprite.WorldSize(), &camera);
        SpriteDraw draw;
        draw.texture = sprite.AssetPath();
        draw.position = quad.centre;
        draw.size = quad.size;
        draw.rotation = quad.rotation;
        draw.color = r.GetColor();
        // A mirrored transform and FlipX cancel out: if both are true the sprite is drawn
        // unflipped.
        draw.flipX = r.FlipX() != quad.mirrored;
        draw.flipY = r.FlipY();
        _list.AddSprite(draw);
    }
}

void RenderSystem::DrawCanvases(CanvasLayer layer) {
    for (const Canvas* canvas : _canvases) {
        if (canvas->Layer() != layer)
            continue;
        const Camera* camera = canvas->PlaneCamera();
        if (!canvas->IsScreenSpace() && !camera)
            continue; // a world-space canvas with no camera to show it
        DrawUi(canvas->Owner(), camera, 1, std::nullopt);
    }
    // Keeps the last canvas's clip from reaching the sprites or ads that are added next.
    _list.ClearClip();
}

// Alpha and clip are passed by value, so changes made here reach the children but not the
// siblings. A group of 0.5 inside another of 0.5 draws its subtree at 0.25, while its siblings
// stay at 0.5.
void RenderSystem::DrawUi(const GameObject& object, const Camera* camera, float alpha,
                          std::optional<Rect> clip) {
    if (!object.ActiveInHierarchy())
        return;
    // A loop of its own, before any drawing, so a group affects graphics on the same object
    // whichever component comes first.
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const auto* group = dynamic_cast<const CanvasGroup*>(object.ComponentAt(i));
        if (group && group->IsAlive() && group->Enabled())
            alpha *= group->Alpha();
    }
    if (alpha <= 0)
        return; // nothing below can show
    // Done before the graphics below, so a mask on this object also clips the object's own
    // graphics.
    RectMask2D::Narrow(object, clip);
    if (clip && clip->Empty())
        return; // masked out entirely
    // Set per object: a sibling's subtree may have narrowed the list's clip since.
    if (clip)
        _list.SetClip(clip->min, clip->size);
    else
        _list.ClearClip();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const auto* graphic = dynamic_cast<const Graphic*>(object.ComponentAt(i));
        if (graphic && graphic->IsActiveAndEnabled())
            graphic->Draw(_list, camera, alpha);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        DrawUi(*object.Child(i), camera, alpha, clip);
}

void RenderSystem::DrawAds() {
    const AdsSdk* ads = Platform::Services().ads;
    if (!ads)
        return;
    if (const std::optional<AdType> shown = ads->AdOnScreen()) {
        const int seconds = AdOverlay::SecondsFor(ads->FramesUntilClosable(), Time::UnscaledDeltaTime());
        AdOverlay::Draw(_list, *shown, ads->AdProgress(), seconds);
        // A full-screen ad replaces the banner, which is not added in the same frame.
        return;
    }
    if (!ads->BannerVisible())
        return;
    // Screen y grows downwards, so this top edge puts the strip's lower edge on the bottom of the
    // screen.
    const Vec2 min{0, Screen::Height - BannerHeight};
    const Vec2 size{Screen::Width, BannerHeight};
    _list.AddRect(min, size, AdBackground);
    _list.AddText({.text = "Ad", .rectMin = min, .rectSize = size, .fontSize = 32, .color = AdLabel});
}

} // namespace engine
