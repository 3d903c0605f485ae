/*
 * Commands are drawn in list order, so later ones cover earlier ones. Each passes the skip tests,
 * gets its clip and goes to the routine for its kind, which turns canvas units into output pixels
 * through the letterbox. Sprites then go on to a texture copy or to a triangle fan. The routines
 * share the renderer's clip, the tint left on cached textures and the scratch vectors; _outline
 * must be filled before a fan is drawn.
 */
#include "engine/platform/sdl/SdlDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/SdlTextCache.h"
#include "engine/platform/sdl/SdlTextureCache.h"
#include "engine/render/FillGeometry.h"

namespace engine {
namespace {

Uint8 Channel(float v) {
    // Clamping comes first because a value of 1.2 would give 306, which wraps to 50 in eight bits.
    // Rounding sends 0.5 to 128.
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255));
}

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// The modulation stays on the texture after the draw, and cached textures are used again, so each
// copy sets its own tint first.
void Tint(SDL_Texture* texture, Color c) {
    SDL_SetTextureColorMod(texture, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(texture, Channel(c.a));
}

// A point of the sprite's rect (unit space) in output pixels: about the pivot, turned, letterboxed.
Vec2 PlaceUnitPoint(const DrawCommand& c, Vec2 unit, const Letterbox& box) {
    // With pivot (0.5, 0.5), size 100 by 40 and a quarter turn, unit point (1, 0.5) is (50, 0)
    // from the pivot and turns to (0, 50). With y pointing down that is clockwise, as
    // SDL_RenderCopyExF turns, so fans and copies agree.
    const Vec2 local{(unit.x - c.pivot.x) * c.size.x, (unit.y - c.pivot.y) * c.size.y};
    const float r = c.rotation * DegToRad;
    const float cs = std::cos(r), sn = std::sin(r);
    const Vec2 turned{local.x * cs - local.y * sn, local.x * sn + local.y * cs};
    return box.ToOutput(c.position + turned);
}

float AlignFraction(TextAlign align) {
    switch (align) {
    case TextAlign::Left:
        return 0;
    case TextAlign::Right:
        return 1;
    case TextAlign::Center:
        break;
    }
    return 0.5f;
}

float AlignFraction(TextVerticalAlign align) {
    switch (align) {
    case TextVerticalAlign::Top:
        return 0;
    case TextVerticalAlign::Bottom:
        return 1;
    case TextVerticalAlign::Middle:
        break;
    }
    return 0.5f;
}

// Content 60 wide centred in 100 starts at 20. Content 140 wide starts at -20, so it spills over
// both sides equally.
int AlignOffset(int inner, float outer, float fraction) {
    return static_cast<int>(std::lround((outer - static_cast<float>(inner)) * fraction));
}

} // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, SdlTextureCache& textures, SdlTextCache& texts)
    : _renderer(renderer), _textures(textures), _texts(texts) {}

SdlDrawer::~SdlDrawer() = default;

// The frame's clip is the letterboxed canvas; a clipped command narrows it for itself.
void SdlDrawer::Clip(const DrawCommand& c, const Letterbox& box) {
    Vec2 min = box.offset;
    Vec2 max = box.offset + box.ViewportSize();
    if (c.clipped) {
        const Vec2 lo = box.ToOutput(c.clipMin), hi = box.ToOutput(c.clipMin + c.clipSize);
        min = {std::max(min.x, lo.x), std::max(min.y, lo.y)};
        max = {std::min(max.x, hi.x), std::min(max.y, hi.y)};
    }
    // Both edges are rounded and then subtracted, so areas that share an edge still meet: 10.4 to
    // 20.6 becomes 10 to 21, width 11, where rounding the width alone would give 10.
    const int x0 = static_cast<int>(std::lround(min.x)), y0 = static_cast<int>(std::lround(min.y));
    const SDL_Rect rect{x0, y0, std::max(0, static_cast<int>(std::lround(max.x)) - x0),
                        std::max(0, static_cast<int>(std::lround(max.y)) - y0)};
    SDL_RenderSetClipRect(_renderer, &rect);
}

void SdlDrawer::Draw(const DrawList& list, const Letterbox& box) {
    // Tracks whether the renderer's clip is currently narrowed. It starts false, so the canvas
    // clip must already be set when Draw is called.
    bool clipped = false;
    for (const DrawCommand& c : list.Commands()) {
        if (c.color.a <= 0)
            continue;
        // An unclipped command after a clipped one also needs a call, to get the whole canvas
        // back. Runs of unclipped commands cost none.
        if (c.clipped || clipped)
            Clip(c, box);
        // Recorded before the skip below, because the clip has already been changed by then and
        // the next command must know it.
        clipped = c.clipped;
        if (c.clipped && (c.clipSize.x <= 0 || c.clipSize.y <= 0))
            continue;
        switch (c.kind) {
        case DrawKind::Rect:
            DrawRect(c, box);
            break;
        case DrawKind::Sprite:
            DrawSprite(c, list.StringOf(c), box);
            break;
        case DrawKind::Text:
            DrawText(c, list.StringOf(c), box);
            break;
        }
    }
    // Keeps the last command's narrowing from leaking into later drawing. This relies on a default
    // DrawCommand being unclipped.
    if (clipped)
        Clip(DrawCommand{}, box);
}

// The position is the top-left corner here; pivot and rotation play no part.
void SdlDrawer::DrawRect(const DrawCommand& c, const Letterbox& box) {
    if (c.size.x <= 0 || c.size.y <= 0)
        return;
    const Vec2 min = box.ToOutput(c.position);
    const SDL_FRect rect{min.x, min.y, c.size.x * box.scale, c.size.y * box.scale};
    const SDL_Color color = ToSdl(c.color);
    // The blend mode is renderer state, and without blending SDL would write the colour over the
    // target and ignore its alpha.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(_renderer, &rect);
}

void SdlDrawer::DrawSprite(const DrawCommand& c, std::string_view key, const Letterbox& box) {
    if (c.size.x <= 0 || c.size.y <= 0)
        return;
    const bool radial = c.fill.method == FillMethod::Radial360;
    if (radial)
        FillGeometry::RadialOutline(c.fill, _outline);
    // A fill that shows nothing needs no texture: an empty bar does not decode its picture.
    if (radial ? _outline.empty() : FillGeometry::LinearVisible(c.fill).Empty())
        return;
    SDL_Texture* texture = nullptr;
    Vec2 textureSize;
    // An empty key means a plain coloured quad, while a key whose texture is not found draws
    // nothing.
    if (!key.empty()) {
        texture = _textures.Find(key, textureSize);
        if (!texture)
            return;
        Tint(texture, c.color);
    }
    if (radial) {
        DrawFan(c, texture, {0.5f, 0.5f}, box);
        return;
    }
    if (texture) {
        DrawCopy(c, texture, textureSize, box);
        return;
    }
    const UnitRect visible = FillGeometry::LinearVisible(c.fill);
    // The fourth corner serves as the fan's centre, so these three give two triangles. A left
    // half, (0, 0) to (0.5, 1), lists (0.5, 0), (0.5, 1), (0, 1).
    _outline.assign({{visible.x1, visible.y0}, {visible.x1, visible.y1}, {visible.x0, visible.y1}});
    DrawFan(c, nullptr, {visible.x0, visible.y0}, box);
}

void SdlDrawer::DrawCopy(const DrawCommand& c, SDL_Texture* texture, Vec2 textureSize, const Letterbox& box) {
    const UnitRect visible = FillGeometry::LinearVisible(c.fill);
    if (visible.Empty())
        return;
    // The texture part shown mirrors the drawn part when the sprite is flipped.
    const Vec2 t0 = FillGeometry::ToTexture({visible.x0, visible.y0}, c.flipX, c.flipY);
    const Vec2 t1 = FillGeometry::ToTexture({visible.x1, visible.y1}, c.flipX, c.flipY);
    // A flip swaps which end is smaller, hence min and abs. The left quarter of a flipped sprite
    // maps to 1 and 0.75, so a texture 200 wide is read from 150 for 50 pixels.
    const int sx = static_cast<int>(std::lround(std::min(t0.x, t1.x) * textureSize.x));
    const int sy = static_cast<int>(std::lround(std::min(t0.y, t1.y) * textureSize.y));
    // A sliver of a fill could round to no texels at all (0.002 of 200 is 0.4), so at least one is
    // kept.
    const int sw = std::max(1, static_cast<int>(std::lround(std::abs(t1.x - t0.x) * textureSize.x)));
    const int sh = std::max(1, static_cast<int>(std::lround(std::abs(t1.y - t0.y) * textureSize.y)));
    const SDL_Rect source{sx, sy, sw, sh};

    const Vec2 rectMin{c.position.x - c.pivot.x * c.size.x + visible.x0 * c.size.x,
                       c.position.y - c.pivot.y * c.size.y + visible.y0 * c.size.y};
    const Vec2 outMin = box.ToOutput(rectMin);
    const SDL_FRect dest{outMin.x, outMin.y, (visible.x1 - visible.x0) * c.size.x * box.scale,
                         (visible.y1 - visible.y0) * c.size.y * box.scale};
    if (c.rotation == 0 && !c.flipX && !c.flipY) {
        SDL_RenderCopyF(_renderer, texture, &source, &dest);
        return;
    }
    // SDL measures the turning point from the corner of dest, which is cropped, while the pivot
    // refers to the whole sprite. Pivot 0.5 with visible.x0 at 0.25, width 200 and scale 1 gives
    // 50. The point may lie outside dest.
    const SDL_FPoint centre{(c.pivot.x - visible.x0) * c.size.x * box.scale,
                            (c.pivot.y - visible.y0) * c.size.y * box.scale};
    const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(_renderer, texture, &source, &dest, c.rotation, &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

// Draws the shape whose rim the caller left in _outline, given in unit space like the centre.
void SdlDrawer::DrawFan(const DrawCommand& c, SDL_Texture* texture, Vec2 centre, const Letterbox& box) {
    const SDL_Color color = ToSdl(c.color);
    auto vertex = [&](Vec2 unit) {
        const Vec2 at = PlaceUnitPoint(c, unit, box);
        const Vec2 uv = FillGeometry::ToTexture(unit, c.flipX, c.flipY);
        return SDL_Vertex{{at.x, at.y}, color, {uv.x, uv.y}};
    };
    // Clearing keeps the capacity, so the buffers are reused from fan to fan.
    _vertices.clear();
    _indices.clear();
    _vertices.push_back(vertex(centre));
    for (Vec2 p : _outline)
        _vertices.push_back(vertex(p));
    // Vertex 0 is the centre. Four rim points give triangles (0,1,2), (0,2,3) and (0,3,4). The
    // last rim point is not joined to the first, so a closed shape must repeat it.
    for (int i = 1; i + 1 < static_cast<int>(_vertices.size()); ++i) {
        _indices.push_back(0);
        _indices.push_back(i);
        _indices.push_back(i + 1);
    }
    if (_indices.empty())
        return;
    // The vertices carry the command's colour here, so the tint set in DrawSprite is taken off the
    // texture.
    if (texture)
        Tint(texture, Color::White());
    SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()),
                       _indices.data(), static_cast<int>(_indices.size()));
}

void SdlDrawer::DrawText(const DrawCommand& c, std::string_view text, const Letterbox& box) {
    if (text.empty() || c.fontSize <= 0)
        return;
    // Text is requested at its size in output pixels, not scaled afterwards: font size 24 at scale
    // 1.5 asks for 36.
    const int pixelSize = static_cast<int>(std::lround(c.fontSize * box.scale));
    const int wrap = c.wrap ? static_cast<int>(std::lround(c.size.x * box.scale)) : 0;
    const SdlTextCache::Entry& entry = _texts.Get(text, pixelSize, wrap, c.align);
    if (!entry.texture)
        return;
    const Vec2 min = box.ToOutput(c.position);
    // Whole-pixel placement keeps the glyphs crisp: the texture is drawn at its own size.
    const int x = static_cast<int>(std::lround(min.x)) +
                  AlignOffset(entry.width, c.size.x * box.scale, AlignFraction(c.align));
    const int y = static_cast<int>(std::lround(min.y)) +
                  AlignOffset(entry.height, c.size.y * box.scale, AlignFraction(c.verticalAlign));
    const SDL_Rect dest{x, y, entry.width, entry.height};
    // The cache is not told the colour; it is applied here, at drawing time.
    Tint(entry.texture.get(), c.color);
    SDL_RenderCopy(_renderer, entry.texture.get(), nullptr, &dest);
}

} // namespace engine
