#pragma once
#include "engine/scene/Ref.h"
#include "game/UI/ButtonView.h"
#include "game/UI/FSM/IStateUI.h"

namespace engine {
class GameObject;
}

namespace game {

class StateMashineUI;

// A navigation button: a click enters the screen carried by `_state` (scene data). A target
// without a screen fails on every click with the state machine's "newState" error.
class StateChangeButton : public ButtonView {
  public:
    void OnClick() override;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    // Resolves `_state`'s IStateUI once.
    void Awake() override;

  private:
    engine::Ref<engine::GameObject> _state;
    engine::Ref<IStateUI> _stateUI;
    StateMashineUI* _stateMashineUI = nullptr;
};

} // namespace game
