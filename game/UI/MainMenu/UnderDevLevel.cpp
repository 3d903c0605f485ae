/*
 * Compares its level number with the profile's OpenedLevels in Awake and, on a match, swaps the
 * lock object for the development marker. It subscribes to no event, so a later change of
 * OpenedLevels does not move the marker.
 */
#include "game/UI/MainMenu/UnderDevLevel.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "game/UserStorage/UserStorage.h"

namespace game {

void UnderDevLevel::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_levelNumber", _levelNumber);
    engine::Field(v, "_lock", _lock);
    engine::Field(v, "_dev", _dev);
    engine::Inject(v, "_userStorage", _userStorage);
}

void UnderDevLevel::Awake() {
    if (_userStorage == nullptr)
        throw engine::MissingObjectError("UnderDevLevel on '" + Owner().Path() +
                                         "': _userStorage is not injected");
    const int openedLevels = _userStorage->User().OpenedLevels;
    if (_levelNumber != openedLevels)
        return;
    engine::Log::Info("Open: " + std::to_string(openedLevels));
    Show();
}

void UnderDevLevel::Show() {
    // Both references are tested before either object is touched, so a missing one cannot leave
    // the swap half done.
    if (!_lock || !_dev)
        throw engine::MissingObjectError("UnderDevLevel on '" + Owner().Path() +
                                         "': _lock or _dev is not set");
    _lock->SetActive(false);
    _dev->SetActive(true);
}

} // namespace game
