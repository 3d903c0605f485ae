#pragma once
#include "engine/math/Vec.h"

namespace engine {

// Raw input as the game reads it: one primary touch (the mouse on a desktop) and a quit request.
// Positions are canvas pixels (origin top-left, y down). The event pump, or the headless runner,
// calls BeginFrame once per frame and then reports what happened during it.
class InputState {
  public:
    // Forgets the edges of the last frame; keeps position and pressed state.
    void BeginFrame();

    // A press and a release within one frame both show as edges, with Pressed() false at the end.
    void SetPrimaryTouch(Vec2 position, bool pressed);
    void MovePrimaryTouch(Vec2 position) { _position = position; }

    bool TouchSupported() const { return _touchSupported; }
    void SetTouchSupported(bool supported) { _touchSupported = supported; }

    Vec2 PrimaryTouchPosition() const { return _position; }
    bool PrimaryTouchPressed() const { return _pressed; }
    bool PrimaryTouchPressedThisFrame() const { return _pressedThisFrame; }
    bool PrimaryTouchReleasedThisFrame() const { return _releasedThisFrame; }

    bool QuitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }

  private:
    Vec2 _position;
    bool _pressed = false;
    bool _pressedThisFrame = false;
    bool _releasedThisFrame = false;
    bool _touchSupported = true;
    bool _quitRequested = false;
};

} // namespace engine
