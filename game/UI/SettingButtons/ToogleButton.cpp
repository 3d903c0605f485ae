/*
 * Keeps the on/off flag of a settings button and sends each flip first to the subclass through
 * Apply, then to the view. Start only draws the flag and leaves the sound storage untouched.
 */
#include "game/UI/SettingButtons/ToogleButton.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "game/Sounds/SoundsStorage.h"
#include "game/UI/SettingButtons/ToogleButtonView.h"

namespace game {

void ToogleButton::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_toogleButtonView", _toogleButtonView);
    engine::Inject(v, "_soundsStorage", _soundsStorage);
}

void ToogleButton::Start() {
    View().ChangeVisual(_isActive);
}

void ToogleButton::OnClick() {
    const bool wasActive = _isActive;
    _isActive = !wasActive;
    Apply(Sounds(), wasActive);
    View().ChangeVisual(_isActive);
}

// Tested at each use, so an unset view ends in an error with the object's path instead of a null
// dereference.
ToogleButtonView& ToogleButton::View() const {
    if (!_toogleButtonView)
        throw engine::MissingObjectError(TypeName() + " on '" + Owner().Path() +
                                         "': _toogleButtonView is not set");
    return *_toogleButtonView;
}

SoundsStorage& ToogleButton::Sounds() const {
    if (_soundsStorage == nullptr)
        throw engine::MissingObjectError(TypeName() + " on '" + Owner().Path() +
                                         "': _soundsStorage is not injected");
    return *_soundsStorage;
}

} // namespace game
