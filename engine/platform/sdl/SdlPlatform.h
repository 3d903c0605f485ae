#pragma once
#include <memory>
#include <string>

#include "engine/math/Vec.h"
#include "engine/render/IRenderer.h"

namespace engine {

class InputState;
class SdlLibrary;
class SdlRenderer;
class SdlWindow;

// What the app's main holds: the window (none when headless) with its event pump, and the renderer.
// Headless, nothing touches a video driver: frames go to an offscreen software target.
class SdlPlatform {
  public:
    struct Options {
        bool headless = false;
        int width = 540; // window size, or the offscreen target's size when headless
        int height = 960;
        Vec2 logicalSize{540, 960};
        std::string assetsDir = "assets";
        std::string fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        std::string title = "Game";
        bool vsync = true;
    };

    // Throws std::runtime_error when SDL cannot start, DataError when the font file is missing.
    static std::unique_ptr<SdlPlatform> Create(const Options& options);
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    IRenderer& Renderer();
    SdlRenderer& Backend() { return *_renderer; }

    // Once a frame, after input.BeginFrame(): feeds the window's events (touch, quit) to `input`.
    // Headless there are none; the runner reports touches to the InputState itself.
    void PumpEvents(InputState& input);

    bool Headless() const { return !_window; }
    // False when presenting does not wait for the display, so the caller paces its frames.
    bool VsyncActive() const;
    bool Fullscreen() const;
    void ToggleFullscreen();

  private:
    SdlPlatform() = default;

    std::unique_ptr<SdlLibrary> _library;
    std::unique_ptr<SdlWindow> _window;
    std::unique_ptr<SdlRenderer> _renderer;
};

} // namespace engine
