#pragma once

namespace game {

// A screen: entered and left by the scene's StateMashineUI alone. Screens are components.
class IStateUI {
  public:
    virtual ~IStateUI() = default;

    // The screen becomes the current one.
    virtual void Enter() = 0;
    // The screen stops being the current one.
    virtual void Exit() = 0;
};

} // namespace game
