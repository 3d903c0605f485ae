/*
 * Holds the player's profile in memory and sends it to the cloud store after changes. A change
 * gets the profile through RequireUser, alters it, raises its event if it has one, and ends in
 * Save, which does not wait for the write. Load must finish, or SetUser be called, before that,
 * since access without a profile throws. GetDefaultUser builds a new player's profile and also
 * zeroes the tutorial preferences.
 */
#include "game/UserStorage/UserStorage.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "engine/app/Platform.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/sdk/prefs/LocalPrefs.h"
#include "game/UserStorage/ProfileLoadError.h"

namespace game {
namespace {

constexpr const char* NoProfile = "UserStorage: no profile is loaded";

// Sums are taken wide and held at the 32-bit limits instead of wrapping round to the other sign.
std::int32_t Clamp32(long long value) {
    constexpr long long Min = std::numeric_limits<std::int32_t>::min();
    constexpr long long Max = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, Min, Max));
}

// One body serves const and mutable profiles: the FindHelp overload picked for Record decides
// whether the result can be changed.
template <class Record> auto& FindHelpIn(Record& user, HelpType type) {
    if (!user.Helps)
        throw engine::MissingObjectError("UserStorage: the profile has no Helps");
    auto* help = user.FindHelp(type);
    if (help == nullptr)
        throw engine::MissingObjectError("UserStorage: the profile has no Helps entry for " + ToString(type));
    return *help;
}

} // namespace

UserStorage::UserStorage(engine::ICloudBackend& cloud, engine::LocalPrefs& prefs, engine::DeviceClock& clock)
    : _dataProvider(cloud), _prefs(&prefs), _clock(&clock) {}

const UserData& UserStorage::User() const {
    if (!_user)
        throw engine::MissingObjectError(NoProfile);
    return *_user;
}

UserData& UserStorage::RequireUser() {
    if (!_user)
        throw engine::MissingObjectError(NoProfile);
    return *_user;
}

engine::LocalPrefs& UserStorage::Prefs() const {
    return _prefs ? *_prefs : engine::Platform::Prefs();
}

engine::DeviceClock& UserStorage::Clock() const {
    return _clock ? *_clock : engine::Platform::Clock();
}

void UserStorage::AddGold(int value) {
    UserData& user = RequireUser();
    user.Gold = Clamp32(static_cast<long long>(user.Gold) + value);
    OnGoldChanged.Invoke(user.Gold);
    Save();
}

void UserStorage::SetGold(int value) {
    RequireUser().Gold = value;
    OnGoldChanged.Invoke(value);
    Save();
}

bool UserStorage::TryRemoveGold(int gold) {
    UserData& user = RequireUser();
    // An exact amount is enough: 50 gold pays for 50 and leaves 0. A refusal neither notifies nor
    // writes.
    if (user.Gold < gold)
        return false;
    user.Gold = Clamp32(std::max(0LL, static_cast<long long>(user.Gold) - gold));
    OnGoldChanged.Invoke(user.Gold);
    Save();
    return true;
}

void UserStorage::AddStars(int value) {
    UserData& user = RequireUser();
    // Stars stop at 0: 2 stars with -5 give 0, not -3.
    user.Stars = Clamp32(std::max(0LL, static_cast<long long>(user.Stars) + value));
    OnStarChanged.Invoke(user.Stars);
    Save();
}

Help& UserStorage::FindHelp(HelpType type) {
    return FindHelpIn(RequireUser(), type);
}

void UserStorage::AddHelp(HelpType type) {
    FindHelp(type).Has = true;
    Save();
}

bool UserStorage::HasHelp(HelpType type) const {
    return FindHelpIn(User(), type).Has;
}

bool UserStorage::TryUserHelp(HelpType type) {
    Help& help = FindHelp(type);
    // A booster is used up by clearing its flag, so a second call returns false until AddHelp sets
    // it again.
    if (!help.Has)
        return false;
    help.Has = false;
    Save();
    return true;
}

bool UserStorage::TryAddLevel(int number) {
    UserData& user = RequireUser();
    // With 3 levels open, winning level 2 compares 3 <= 3 and opens nothing; winning level 3
    // compares 4 <= 3 and opens a fourth. The wide type keeps the + 1 from overflowing.
    if (static_cast<long long>(number) + 1 <= user.OpenedLevels)
        return false;
    user.OpenedLevels = Clamp32(static_cast<long long>(user.OpenedLevels) + 1);
    Save();
    return true;
}

engine::Task<void> UserStorage::Autorization() {
    co_await _dataProvider.Autorization();
}

engine::Task<void> UserStorage::Load() {
    // If TryLoad throws, the assignment is not reached and a profile already in memory stays; an
    // empty result replaces it.
    _user = co_await _dataProvider.TryLoad();
    if (_user)
        co_return;
    // Awaited, unlike the write in Save(), because the read that follows depends on it.
    co_await _dataProvider.Save(GetDefaultUser());
    // The profile in play is the one the store gives back, not the one just built.
    _user = co_await _dataProvider.TryLoad();
    if (!_user)
        throw ProfileLoadError(std::string("UserStorage.Load: the cloud store holds no profile under \"") +
                               VelmorCloudSave::Key + "\" even after the default profile was saved");
}

void UserStorage::Save() {
    if (!_user) {
        // Writing an empty profile would wipe the stored one; the task layer logs the refusal.
        engine::Task<void>::FromException(std::make_exception_ptr(engine::MissingObjectError(NoProfile)));
        return;
    }
    _dataProvider.Save(*_user);
}

// The tutorial preferences are zeroed at once by GetDefaultUser, whether or not the write
// succeeds.
void UserStorage::ToDefaultUserSetting() {
    _dataProvider.Save(GetDefaultUser());
}

UserData UserStorage::GetDefaultUser() {
    engine::Log::Info("Default");
    UserData user;
    user.Gold = 0;
    user.Stars = 0;
    user.IsAdsRemove = false;
    user.Health = MaxHelth;
    user.OpenedLevels = 1;
    // Each kind needs an entry even when not owned: the booster methods throw for a missing one
    // and never add it.
    user.Helps = std::vector<Help>{{HelpType::Magnet, false},
                                   {HelpType::Freeze, false},
                                   {HelpType::Compass, false},
                                   {HelpType::Backlight, false}};
    engine::LocalPrefs& prefs = Prefs();
    prefs.SetInt("TutorialLevel1", 0);
    prefs.SetInt("TutorialLevel2", 0);
    prefs.SetInt("TutorialLevel3", 0);
    return user;
}

} // namespace game
