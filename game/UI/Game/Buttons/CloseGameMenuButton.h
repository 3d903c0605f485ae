#pragma once
#include "game/UI/ButtonView.h"

namespace game {

// Leftover: a click runs the countdown (ITimer.OnStartTimer) without changing screens.
class CloseGameMenuButton : public ButtonView {
  public:
    void OnClick() override;
};

} // namespace game
