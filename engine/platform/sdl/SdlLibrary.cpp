#include "engine/platform/sdl/SdlLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace engine {

SdlLibrary::SdlLibrary(bool video) : _video(video) {
    if (_video && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("SDL video could not start: ") + SDL_GetError());
    if (TTF_Init() != 0) {
        const std::string error = TTF_GetError();
        if (_video)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("SDL_ttf could not start: " + error);
    }
    // PNG and SVG readers are built into SDL_image; this only loads optional codecs. IMG_Quit is
    // never called because it is not counted and would pull the codecs from under other users.
    IMG_Init(IMG_INIT_PNG);
}

SdlLibrary::~SdlLibrary() {
    TTF_Quit();
    if (_video)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace engine
