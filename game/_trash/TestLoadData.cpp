/*
 * Awake replaces the storage's user with the profile that TestProfile builds. The storage pointer
 * comes in through Fields, which has to run before Awake, or Awake throws an error naming the
 * object's path.
 */
#include "game/_trash/TestLoadData.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "game/UserStorage/UserStorage.h"

namespace game {

void TestLoadData::Fields(engine::FieldVisitor& v) {
    engine::Inject(v, "_userStorage", _userStorage);
}

// Static and without side effects: each call builds a new value, so the profile can be had without
// creating the component.
UserData TestLoadData::TestProfile() {
    UserData user;
    user.Gold = 599;
    user.Stars = 19;
    user.IsAdsRemove = false;
    user.Health = 5;
    user.OpenedLevels = 1;
    user.Helps = std::vector<Help>{{HelpType::Magnet, false},
                                   {HelpType::Freeze, false},
                                   {HelpType::Compass, false},
                                   {HelpType::Backlight, false}};
    return user;
}

void TestLoadData::Awake() {
    engine::Log::Info("TODO: remove this class");
    if (_userStorage == nullptr)
        throw engine::MissingObjectError("TestLoadData on '" + Owner().Path() +
                                         "': _userStorage is not injected");
    _userStorage->SetUser(TestProfile());
}

} // namespace game
