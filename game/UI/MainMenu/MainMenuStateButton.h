#pragma once
#include "game/UI/ButtonView.h"

namespace game {

// A main-menu button without an action of its own (its click sound and look are scene data).
class MainMenuStateButton : public ButtonView {
  public:
    void OnClick() override {}
};

} // namespace game
