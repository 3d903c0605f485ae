#pragma once
#include <memory>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Frees SDL objects held in unique_ptrs. Headers only forward-declare SDL types, so code outside
// this folder can hold the platform's classes without seeing SDL.
struct SdlDeleter {
    void operator()(SDL_Window* window) const;
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(TTF_Font* font) const;
};

template <class T> using SdlPtr = std::unique_ptr<T, SdlDeleter>;

} // namespace engine
