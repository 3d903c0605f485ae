/*
 * Makes a canvas group panel a screen of the UI state machine, which receives this object in Start
 * and works the panel through Enter and Exit.
 */
#include "game/UI/MainMenu/MenuPanelStateUI.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "game/UI/FSM/StateMashineUI.h"

namespace game {

void MenuPanelStateUI::Fields(engine::FieldVisitor& v) {
    engine::Inject(v, "_stateMashineUI", _stateMashineUI);
}

void MenuPanelStateUI::Start() {
    // Without the service this throws before Hide is reached.
    if (_stateMashineUI == nullptr)
        throw engine::MissingObjectError(TypeName() + " on '" + Owner().Path() +
                                         "': _stateMashineUI is not injected");
    _stateMashineUI->AddState(this);
    Hide();
}

void MenuPanelStateUI::Enter() {
    Show();
}

void MenuPanelStateUI::Exit() {
    Hide();
}

} // namespace game
