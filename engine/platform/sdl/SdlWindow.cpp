/*
 * Owns the SDL window and translates its events into input state. PumpEvents drains SDL's queue
 * through HandleEvent, which turns mouse positions into canvas positions using a letterbox fitted
 * to the window's size at that moment.
 */
#include "engine/platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

// Small enough to fit any desktop, large enough that the canvas never collapses.
constexpr int MinimumWidth = 135;
constexpr int MinimumHeight = 240;

} // namespace

SdlWindow::SdlWindow(const std::string& title, int width, int height, Vec2 logicalSize)
    : _logicalSize(logicalSize) {
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, SDL_WINDOW_RESIZABLE));
    if (!_window)
        throw std::runtime_error(std::string("The window could not be made: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(_window.get(), MinimumWidth, MinimumHeight);
}

SdlWindow::~SdlWindow() = default;

void SdlWindow::PumpEvents(InputState& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleEvent(event, input);
}

void SdlWindow::HandleEvent(const SDL_Event& event, InputState& input) {
    switch (event.type) {
    case SDL_QUIT:
        input.RequestQuit();
        break;
    case SDL_KEYDOWN:
        // Key repeat is dropped, or holding F11 would keep flipping fullscreen on and off.
        if (event.key.repeat)
            break;
        if (event.key.keysym.sym == SDLK_F11)
            ToggleFullscreen();
        // KMOD_CTRL covers both Ctrl keys, so either one works.
        if (event.key.keysym.sym == SDLK_q && (event.key.keysym.mod & KMOD_CTRL))
            input.RequestQuit();
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Press and release share this path; the event type supplies the pressed state. Other
        // buttons do nothing.
        if (event.button.button == SDL_BUTTON_LEFT)
            input.SetPrimaryTouch(ToLogical(event.button.x, event.button.y),
                                  event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEMOTION:
        // Moves are passed on whether or not the button is held.
        input.MovePrimaryTouch(ToLogical(event.motion.x, event.motion.y));
        break;
    case SDL_WINDOWEVENT:
        // A release that happens while another window has focus never reaches us; without
        // this the touch would stay held until the next click.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && input.PrimaryTouchPressed())
            input.SetPrimaryTouch(input.PrimaryTouchPosition(), false);
        break;
    default:
        break;
    }
}

// Desktop fullscreen keeps the desktop's video mode; 0 returns to a normal window. On failure the
// window stays as it was and the error is logged.
void SdlWindow::ToggleFullscreen() {
    const Uint32 next = Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(_window.get(), next) != 0)
        Log::Error(std::string("Fullscreen could not be toggled: ") + SDL_GetError());
}

bool SdlWindow::Fullscreen() const {
    // The desktop fullscreen flag includes this bit, so the test holds for both kinds of
    // fullscreen.
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

// Uses the window size, not the renderer's output size, because SDL reports mouse positions in
// window coordinates. Fitting on each call means a resize needs no handling of its own.
Letterbox SdlWindow::WindowLetterbox() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window.get(), &w, &h);
    return Letterbox::Fit(_logicalSize, {static_cast<float>(w), static_cast<float>(h)});
}

Vec2 SdlWindow::ToLogical(int x, int y) const {
    return WindowLetterbox().ToLogical({static_cast<float>(x), static_cast<float>(y)});
}

} // namespace engine
