#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/sdl/SdlDeleter.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Letterbox.h"

namespace engine {

class SdlDrawer;
class SdlFontCache;
class SdlTextCache;
class SdlTextureCache;

// IRenderer on SDL2's renderer, into a window or into an offscreen software surface (which needs
// no video driver at all). A window frame is drawn into a target texture first, so a screenshot
// can read back the last frame after it was presented.
class SdlRenderer final : public IRenderer {
  public:
    struct Settings {
        Vec2 logicalSize{540, 960};
        std::filesystem::path assetsDir = "assets";
        std::filesystem::path fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    };

    // Prefers an accelerated renderer (with vsync when asked), falls back to the software one.
    // Throws std::runtime_error when SDL has no renderer at all, DataError when the font is missing.
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, const Settings& settings, bool vsync);
    // An offscreen target of `outputSize` pixels drawn by the software renderer.
    static std::unique_ptr<SdlRenderer> Offscreen(Vec2 outputSize, const Settings& settings);
    ~SdlRenderer() override;

    Vec2 LogicalSize() const override { return _settings.logicalSize; }
    void BeginFrame(Color clear) override;
    void Submit(const DrawList& list) override;
    void EndFrame() override;
    bool SaveScreenshot(const std::string& path) override;
    Vec2 TextureSize(std::string_view key) override;
    Vec2 MeasureText(std::string_view text, float fontSize, float wrapWidth = 0) override;

    bool Accelerated() const { return _accelerated; }
    bool VsyncActive() const { return _vsync; }
    const Letterbox& CurrentLetterbox() const { return _box; }
    std::size_t CachedTextCount() const;

  private:
    SdlRenderer(const Settings& settings, SdlPtr<SDL_Surface> surface, SDL_Renderer* renderer);
    void EnsureTarget(int width, int height);
    Vec2 OutputSize() const;
    SdlPtr<SDL_Surface> ReadFrame();

    Settings _settings;
    SdlPtr<SDL_Surface> _surface; // offscreen only; outlives the renderer drawing into it
    SdlPtr<SDL_Renderer> _renderer;
    SdlPtr<SDL_Texture> _target; // window only
    int _targetWidth = 0;
    int _targetHeight = 0;
    std::unique_ptr<SdlFontCache> _fonts;
    std::unique_ptr<SdlTextureCache> _textures;
    std::unique_ptr<SdlTextCache> _texts;
    std::unique_ptr<SdlDrawer> _drawer;
    Letterbox _box;
    bool _accelerated = false;
    bool _vsync = false;
    bool _hasFrame = false;
};

} // namespace engine
