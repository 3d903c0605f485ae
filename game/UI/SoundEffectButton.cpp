/*
 * Plays one configured sound per click through the injected storage. The pointer is tested at the
 * click, so a missing storage gives an error with the object's path.
 */
#include "game/UI/SoundEffectButton.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "game/Sounds/SoundsStorage.h"

namespace game {

void SoundEffectButton::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_soundsType", _soundsType);
    engine::Inject(v, "_soundsStorage", _soundsStorage);
}

void SoundEffectButton::OnClick() {
    if (!_soundsStorage)
        throw engine::MissingObjectError("SoundEffectButton on '" + Owner().Path() +
                                         "': _soundsStorage is not injected");
    _soundsStorage->PlayUI(_soundsType);
}

} // namespace game
