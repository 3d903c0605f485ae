#pragma once

namespace engine {

// Holds SDL (video only when a window is wanted), SDL_ttf and SDL_image open for its lifetime.
// SDL and SDL_ttf count their users, so several of these may live at once. Throws on failure.
class SdlLibrary {
  public:
    explicit SdlLibrary(bool video);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

  private:
    bool _video;
};

} // namespace engine
