/*
 * Turns reported touch states into one-frame press and release edges by comparing each report with
 * the one before it.
 */
#include "engine/input/InputState.h"

namespace engine {

void InputState::BeginFrame() {
    _pressedThisFrame = false;
    _releasedThisFrame = false;
}

void InputState::SetPrimaryTouch(Vec2 position, bool pressed) {
    _position = position;
    if (pressed && !_pressed)
        _pressedThisFrame = true;
    if (!pressed && _pressed)
        _releasedThisFrame = true;
    _pressed = pressed;
}

} // namespace engine
