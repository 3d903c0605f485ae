/*
 * Passes its configured booster kind to the purchase screen on a click. It only selects and does
 * not enter the screen. An unset reference is reported at the click, not at load.
 */
#include "game/UI/Game/Buttons/HelpSetButton.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "game/UI/Game/HelpBueViewState.h"

namespace game {

void HelpSetButton::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_type", _type);
    engine::Field(v, "_helpBueView", _helpBueView);
}

void HelpSetButton::OnClick() {
    if (!_helpBueView)
        throw engine::MissingObjectError("HelpSetButton on '" + Owner().Path() +
                                         "': _helpBueView is not set");
    _helpBueView->SetHelp(_type);
}

} // namespace game
