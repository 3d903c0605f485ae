#pragma once
#include "engine/scene/Component.h"
#include "game/UI/FSM/IStateUI.h"

namespace game {

class StateMashineUI;

// The main menu's home screen: no panel of its own; entering it closes whatever panel was open.
// Registers at its first frame; nothing is entered when the scene starts.
class MainStateUI : public engine::Component, public IStateUI {
  public:
    void Enter() override {}
    void Exit() override {}

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Start() override;

  private:
    StateMashineUI* _stateMashineUI = nullptr;
};

} // namespace game
