#pragma once
#include "game/UI/ButtonView.h"

namespace game {

// Leftover: a click holds the countdown (ITimer.OnStopTimer) without changing screens.
class GameMenuButton : public ButtonView {
  public:
    void OnClick() override;
};

} // namespace game
