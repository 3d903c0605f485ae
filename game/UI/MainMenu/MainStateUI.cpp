/*
 * Hands itself to the UI state machine in Start once the injected service is checked; registration
 * is all the work done here.
 */
#include "game/UI/MainMenu/MainStateUI.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "game/UI/FSM/StateMashineUI.h"

namespace game {

void MainStateUI::Fields(engine::FieldVisitor& v) {
    engine::Inject(v, "_stateMashineUI", _stateMashineUI);
}

void MainStateUI::Start() {
    if (_stateMashineUI == nullptr)
        throw engine::MissingObjectError("MainStateUI on '" + Owner().Path() +
                                         "': _stateMashineUI is not injected");
    _stateMashineUI->AddState(this);
}

} // namespace game
