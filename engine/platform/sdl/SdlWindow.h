#pragma once
#include <string>

#include "engine/math/Vec.h"
#include "engine/platform/sdl/SdlDeleter.h"
#include "engine/render/Letterbox.h"

union SDL_Event;

namespace engine {

class InputState;

// The game's resizable window and its event pump. The mouse is the primary touch (left button
// held = pressed), mapped through the letterbox to canvas pixels; F11 toggles fullscreen;
// closing the window or Ctrl+Q asks to quit. Other keys are ignored.
class SdlWindow {
  public:
    // Needs SDL video started. Throws std::runtime_error when the window cannot be made.
    SdlWindow(const std::string& title, int width, int height, Vec2 logicalSize);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Handle() const { return _window.get(); }

    // Feeds every pending event to `input`; the caller has started its frame (InputState::BeginFrame).
    void PumpEvents(InputState& input);
    void HandleEvent(const SDL_Event& event, InputState& input);

    void ToggleFullscreen();
    bool Fullscreen() const;
    // Window pixels to canvas pixels, for the current window size.
    Letterbox WindowLetterbox() const;

  private:
    Vec2 ToLogical(int x, int y) const;

    SdlPtr<SDL_Window> _window;
    Vec2 _logicalSize;
};

} // namespace engine
