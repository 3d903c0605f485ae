/*
 * Sends the interface state machine to one fixed screen on click. The target is looked up in Awake
 * and kept, so a click only passes the stored reference on.
 */
#include "game/UI/StateChangeButton.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "game/Core/SerializeInterface.h"
#include "game/UI/FSM/StateMashineUI.h"

namespace game {

void StateChangeButton::Fields(engine::FieldVisitor& v) {
    SerializeInterface<IStateUI>::Field(v, "_state", _state);
    engine::Inject(v, "_stateMashineUI", _stateMashineUI);
}

void StateChangeButton::Awake() {
    // This override replaces the base Awake, so the base part runs only through this call.
    ButtonView::Awake();
    _stateUI = SerializeInterface<IStateUI>::Resolve(_state);
}

void StateChangeButton::OnClick() {
    if (!_stateMashineUI)
        throw engine::MissingObjectError("StateChangeButton on '" + Owner().Path() +
                                         "': _stateMashineUI is not injected");
    _stateMashineUI->EnterIn(_stateUI.Get());
}

} // namespace game
