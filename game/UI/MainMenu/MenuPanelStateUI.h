#pragma once
#include "game/UI/CanvasGroupView.h"
#include "game/UI/FSM/IStateUI.h"

namespace game {

class StateMashineUI;

// A main-menu panel screen: registers and hides itself at its first frame, shows its panel on
// Enter and hides it on Exit. The panel's content is scene data; no code acts for it.
class MenuPanelStateUI : public CanvasGroupView, public IStateUI {
  public:
    void Enter() override;
    void Exit() override;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Start() override;

  private:
    StateMashineUI* _stateMashineUI = nullptr;
};

} // namespace game
