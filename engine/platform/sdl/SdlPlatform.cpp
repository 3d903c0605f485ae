/*
 * Creation starts the library, then the window if one is wanted, then the renderer, and teardown
 * runs the other way. Afterwards the absence of a window is what marks a headless run, and window
 * calls check for it.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include "engine/platform/sdl/SdlLibrary.h"
#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/platform/sdl/SdlWindow.h"

namespace engine {

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const Options& options) {
    // The constructor is private, so make_unique cannot reach it. If a later step throws, this
    // pointer releases whatever was already built.
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    platform->_library = std::make_unique<SdlLibrary>(!options.headless);
    SdlRenderer::Settings settings;
    settings.logicalSize = options.logicalSize;
    settings.assetsDir = options.assetsDir;
    settings.fontFile = options.fontFile;
    if (options.headless) {
        const Vec2 size{static_cast<float>(options.width), static_cast<float>(options.height)};
        platform->_renderer = SdlRenderer::Offscreen(size, settings);
        return platform;
    }
    platform->_window =
        std::make_unique<SdlWindow>(options.title, options.width, options.height, options.logicalSize);
    // The renderer draws through the window's handle, so the window must exist first.
    platform->_renderer = SdlRenderer::ForWindow(platform->_window->Handle(), settings, options.vsync);
    return platform;
}

SdlPlatform::~SdlPlatform() {
    // The renderer belongs to the window, and both to the library.
    _renderer.reset();
    _window.reset();
}

IRenderer& SdlPlatform::Renderer() {
    // Both paths of Create set the renderer before returning, so there is no null check.
    return *_renderer;
}

void SdlPlatform::PumpEvents(InputState& input) {
    if (_window)
        _window->PumpEvents(input);
}

bool SdlPlatform::VsyncActive() const {
    return _renderer->VsyncActive();
}

bool SdlPlatform::Fullscreen() const {
    // Headless runs always report false.
    return _window && _window->Fullscreen();
}

void SdlPlatform::ToggleFullscreen() {
    if (_window)
        _window->ToggleFullscreen();
}

} // namespace engine
