/*
 * Hands a click straight to the storage's ToDefaultUserSetting. The storage pointer comes in
 * through Fields, and a click without it throws an error naming the object's path.
 */
#include "game/_trash/ToDefaultUser_temp.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "game/UserStorage/UserStorage.h"

namespace game {

void ToDefaultUser_temp::Fields(engine::FieldVisitor& v) {
    engine::Inject(v, "_userStorage", _userStorage);
}

void ToDefaultUser_temp::OnClick() {
    if (_userStorage == nullptr)
        throw engine::MissingObjectError("ToDefaultUser_temp on '" + Owner().Path() +
                                         "': _userStorage is not injected");
    _userStorage->ToDefaultUserSetting();
}

} // namespace game
