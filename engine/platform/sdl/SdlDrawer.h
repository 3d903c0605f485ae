#pragma once
#include <vector>

#include "engine/math/Vec.h"
#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SdlTextureCache;
class SdlTextCache;

// Turns a DrawList into SDL renderer calls: plain and linearly filled sprites as (cropped)
// copies, radial fills and untextured quads as triangle fans, texts from the text cache.
class SdlDrawer {
  public:
    SdlDrawer(SDL_Renderer* renderer, SdlTextureCache& textures, SdlTextCache& texts);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    void Draw(const DrawList& list, const Letterbox& box);

  private:
    void Clip(const DrawCommand& c, const Letterbox& box);
    void DrawRect(const DrawCommand& c, const Letterbox& box);
    void DrawSprite(const DrawCommand& c, std::string_view key, const Letterbox& box);
    void DrawCopy(const DrawCommand& c, SDL_Texture* texture, Vec2 textureSize, const Letterbox& box);
    void DrawFan(const DrawCommand& c, SDL_Texture* texture, Vec2 centre, const Letterbox& box);
    void DrawText(const DrawCommand& c, std::string_view text, const Letterbox& box);

    SDL_Renderer* _renderer;
    SdlTextureCache& _textures;
    SdlTextCache& _texts;
    std::vector<Vec2> _outline;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

} // namespace engine
