#include <algorithm>
#include <string>

#include "engine/sdk/prefs/LocalPrefs.h"
#include "engine/time/DeviceClock.h"
#include "game/UserStorage/UserStorage.h"

namespace game {

void UserStorage::AddHealth(int value) {
    UserData& user = RequireUser();
    const long long sum = static_cast<long long>(user.Health) + value;
    user.Health = static_cast<std::int32_t>(std::max(0LL, std::min<long long>(sum, MaxHelth)));
    // Every change that leaves lives missing starts the 30 minutes afresh, a gain as well as a loss.
    if (user.Health < MaxHelth)
        Prefs().SetString(HealthRecoveryKey, Clock().Now().ToRoundTripString());
    CheckHealth();
    OnHealthChanged.Invoke(user.Health);
    Save();
}

void UserStorage::CheckHealth() {
    if (RequireUser().Health == MaxHelth)
        Prefs().SetString(HealthRecoveryKey, "");
}

bool UserStorage::IsFullHealth() const {
    return _user && _user->Health == MaxHelth;
}

bool UserStorage::TryGetSaveRecoveryTime(engine::DateTime& dateTime) const {
    dateTime = Clock().Now();
    const std::string stamp = Prefs().GetString(HealthRecoveryKey);
    if (stamp.empty())
        return false;
    // A stamp without an offset is taken as local time, as it would have been written here.
    dateTime = engine::DateTime::ParseRoundTrip(stamp, dateTime.OffsetMinutes());
    return true;
}

} // namespace game
