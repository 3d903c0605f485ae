/*
 * Draws frames of a logical canvas through SDL, scaled and centred into the output by a Letterbox.
 * A frame is BeginFrame, then Submit for its draw lists, then EndFrame; Submit and MeasureText use
 * the letterbox that BeginFrame last fitted, so sizes follow the current output. With a window,
 * drawing goes to a target texture that EndFrame copies to the screen; offscreen, it goes straight
 * into the owned surface. Font, texture and text caches share the one renderer.
 */
#include "engine/platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlDrawer.h"
#include "engine/platform/sdl/SdlFontCache.h"
#include "engine/platform/sdl/SdlTextCache.h"
#include "engine/platform/sdl/SdlTextureCache.h"

namespace engine {
namespace {

SdlPtr<SDL_Surface> NewFrameSurface(int width, int height) {
    SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface)
        throw std::runtime_error(std::string("Frame surface could not be made: ") + SDL_GetError());
    return surface;
}

} // namespace

// The new renderer is a raw pointer until the constructor's initialisers take it over; from then
// on a throw, such as for a missing font, still destroys it.
std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, const Settings& settings,
                                                    bool vsync) {
    const Uint32 vsyncFlag = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsyncFlag);
    if (!renderer) {
        Log::Info(std::string("No accelerated renderer (") + SDL_GetError() + "), drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        // Vsync is asked for after creation here, so a refusal costs the vsync and not the
        // renderer.
        if (renderer)
            SDL_RenderSetVSync(renderer, vsync ? 1 : 0);
    }
    if (!renderer)
        throw std::runtime_error(std::string("No SDL renderer for the window: ") + SDL_GetError());
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(settings, nullptr, renderer));
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(Vec2 outputSize, const Settings& settings) {
    // Sizes are rounded to whole pixels. Moving the surface below hands over ownership but leaves
    // its address alone, so the renderer's pointer to it stays valid.
    SdlPtr<SDL_Surface> surface = NewFrameSurface(static_cast<int>(std::lround(outputSize.x)),
                                                  static_cast<int>(std::lround(outputSize.y)));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    if (!renderer)
        throw std::runtime_error(std::string("No software renderer: ") + SDL_GetError());
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(settings, std::move(surface), renderer));
}

SdlRenderer::SdlRenderer(const Settings& settings, SdlPtr<SDL_Surface> surface, SDL_Renderer* renderer)
    : _settings(settings), _surface(std::move(surface)), _renderer(renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    _accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    // Read back from the renderer instead of trusting the request, which a driver may not honour.
    // An offscreen surface has no display to wait for.
    _vsync = !_surface && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    _fonts = std::make_unique<SdlFontCache>(_settings.fontFile);
    // The software blitter scales linearly only through a temporary surface per blended copy,
    // so it keeps nearest sampling; the GPU filters for free.
    _textures = std::make_unique<SdlTextureCache>(renderer, _settings.assetsDir, _accelerated);
    // The order matters: the text cache takes the fonts, and the drawer takes both the texture and
    // text caches.
    _texts = std::make_unique<SdlTextCache>(renderer, *_fonts);
    _drawer = std::make_unique<SdlDrawer>(renderer, *_textures, *_texts);
    // Fitted once here so that MeasureText has a scale before the first BeginFrame.
    _box = Letterbox::Fit(_settings.logicalSize, OutputSize());
}

// Defined where the cache and drawer types are complete. Members are destroyed in reverse order of
// declaration: the drawer, the caches and the target go before the renderer that owns their
// textures, and the renderer goes before its surface.
SdlRenderer::~SdlRenderer() = default;

std::size_t SdlRenderer::CachedTextCount() const {
    return _texts->Count();
}

Vec2 SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Keeps the target the same size as the output, making a new one after a resize. A failed creation
// leaves it null, so the next call tries again and BeginFrame meanwhile draws directly to the
// window.
void SdlRenderer::EnsureTarget(int width, int height) {
    if (_target && _targetWidth == width && _targetHeight == height)
        return;
    _target.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    width, height));
    _targetWidth = width;
    _targetHeight = height;
    if (!_target)
        Log::Error(std::string("No render target, screenshots will fail: ") + SDL_GetError());
}

void SdlRenderer::BeginFrame(Color clear) {
    SDL_Renderer* r = _renderer.get();
    const Vec2 output = OutputSize();
    if (!_surface) {
        // The target is selected before the clip and clear calls below, so that they act on it and
        // not on the window.
        EnsureTarget(static_cast<int>(output.x), static_cast<int>(output.y));
        if (_target)
            SDL_SetRenderTarget(r, _target.get());
    }
    _box = Letterbox::Fit(_settings.logicalSize, output);
    SDL_RenderSetClipRect(r, nullptr);
    // Without blending, the fills replace last frame's pixels. The first clear blackens the whole
    // output, which leaves the bars around the canvas black.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    const Vec2 size = _box.ViewportSize();
    const SDL_Rect canvas{static_cast<int>(_box.offset.x), static_cast<int>(_box.offset.y),
                          static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
    // A window cannot show through, so the canvas is cleared opaque whatever the colour's alpha.
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
    // Channels are clamped and then rounded: 0.5 gives 127.5, stored as 128.
    SDL_SetRenderDrawColor(r, channel(clear.r), channel(clear.g), channel(clear.b), 255);
    SDL_RenderFillRect(r, &canvas);
    // Whatever a draw list puts outside the canvas is cut off here instead of spilling onto the
    // bars.
    SDL_RenderSetClipRect(r, &canvas);
}

void SdlRenderer::Submit(const DrawList& list) {
    _drawer->Draw(list, _box);
}

void SdlRenderer::EndFrame() {
    SDL_Renderer* r = _renderer.get();
    SDL_RenderSetClipRect(r, nullptr);
    if (_target) {
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderCopy(r, _target.get(), nullptr, nullptr);
    }
    // Needed offscreen too: SDL may batch draw commands, and presenting flushes them into the
    // surface.
    SDL_RenderPresent(r);
    // Ticks the text cache's clock once per frame and may evict entries, so a reference from its
    // Get must not be kept past this point.
    _texts->EndFrame();
    _hasFrame = true;
}

// For window renderers with a target. SDL reads pixels from the current target, so the texture is
// selected for the read and the window restored afterwards, even when the read fails. Returns null
// on failure, with the reason left in SDL_GetError.
SdlPtr<SDL_Surface> SdlRenderer::ReadFrame() {
    SdlPtr<SDL_Surface> frame(
        SDL_CreateRGBSurfaceWithFormat(0, _targetWidth, _targetHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!frame)
        return frame;
    SDL_SetRenderTarget(_renderer.get(), _target.get());
    const int rc =
        SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels, frame->pitch);
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    if (rc != 0)
        frame.reset();
    return frame;
}

// Call it between frames, since ReadFrame leaves the window as the render target.
bool SdlRenderer::SaveScreenshot(const std::string& path) {
    const std::string failed = "Screenshot '" + path + "' not written: ";
    if (!_hasFrame) {
        Log::Error(failed + "no frame has been drawn yet");
        return false;
    }
    if (!_surface && !_target) {
        Log::Error(failed + "this renderer has no render target");
        return false;
    }
    // `read` owns the copied pixels until the PNG is written; the offscreen surface is only
    // borrowed.
    SdlPtr<SDL_Surface> read = _surface ? nullptr : ReadFrame();
    SDL_Surface* frame = _surface ? _surface.get() : read.get();
    if (!frame) {
        Log::Error(failed + SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(frame, path.c_str()) != 0) {
        Log::Error(failed + IMG_GetError());
        return false;
    }
    return true;
}

// An empty key has zero size; for others the first call loads the file, and a failed load throws
// DataError.
Vec2 SdlRenderer::TextureSize(std::string_view key) {
    if (key.empty())
        return {};
    return _textures->Size(key);
}

// Measures at the real pixel size, then converts back. At scale 1.5, font size 20 is rendered at
// 30 pixels and a wrap width of 200 becomes 300; a texture 150 pixels wide is reported as 100. The
// rendered text stays cached, so a later Get with the same arguments reuses it.
Vec2 SdlRenderer::MeasureText(std::string_view text, float fontSize, float wrapWidth) {
    if (text.empty() || fontSize <= 0)
        return {};
    const int pixelSize = static_cast<int>(std::lround(fontSize * _box.scale));
    const int wrap = wrapWidth > 0 ? static_cast<int>(std::lround(wrapWidth * _box.scale)) : 0;
    const SdlTextCache::Entry& entry = _texts->Get(text, pixelSize, wrap, TextAlign::Left);
    return {static_cast<float>(entry.width) / _box.scale, static_cast<float>(entry.height) / _box.scale};
}

} // namespace engine
