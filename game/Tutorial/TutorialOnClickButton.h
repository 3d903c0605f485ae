#pragma once
#include "engine/core/Event.h"
#include "game/UI/ButtonView.h"

namespace game {

// A click watcher a tutorial adds at run time to a booster button's object. Every click of that
// button raises OnClicked, after the button's own action (its listener was added earlier).
// Listeners stay until removed; with none a click does nothing here.
class TutorialOnClickButton : public ButtonView {
  public:
    engine::Event<> OnClicked;

    void OnClick() override;
};

} // namespace game
