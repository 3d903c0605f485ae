#pragma once
#include "game/UI/CanvasGroupView.h"
#include "game/UI/FSM/IStateUI.h"

namespace game {

class StateMashineUI;

// The pause menu: registers and hides itself at its first frame. While it is open the
// tutorial overlay steps aside (IGameView.OnExit on entry, OnEnter on exit).
class GameMenuViewState : public CanvasGroupView, public IStateUI {
  public:
    // Shows the panel, then raises IGameView.OnExit.
    void Enter() override;
    // Hides the panel, then raises IGameView.OnEnter.
    void Exit() override;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Start() override;

  private:
    StateMashineUI* _stateMashineUI = nullptr;
};

} // namespace game
