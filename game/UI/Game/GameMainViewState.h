#pragma once
#include "game/UI/CanvasGroupView.h"
#include "game/UI/FSM/IStateUI.h"

namespace game {

class StateMashineUI;

// The level's main screen, on which every play begins: it registers and enters itself at
// its first frame. Entering it runs the countdown, leaving it for any other screen holds it.
class GameMainViewState : public CanvasGroupView, public IStateUI {
  public:
    // Raises ITimer.OnStartTimer, then shows the panel.
    void Enter() override;
    // Hides the panel, then raises ITimer.OnStopTimer.
    void Exit() override;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Start() override;

  private:
    StateMashineUI* _stateMashineUI = nullptr;
};

} // namespace game
