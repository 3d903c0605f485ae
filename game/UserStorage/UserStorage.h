#pragma once
#include <optional>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/time/DateTime.h"
#include "game/Services/CloudSave/VelmorCloudSave.h"
#include "game/UserStorage/HelpType.h"
#include "game/UserStorage/UserData.h"

namespace engine {
class DeviceClock;
class ICloudBackend;
class LocalPrefs;
} // namespace engine

namespace game {

// The one profile service: holds the player's UserData, changes it, announces gold, star and
// lives changes synchronously (after the change, before the write) and writes every change to
// the cloud without waiting. A failed write reaches the log only. Main thread only.
// The operations that read or change the profile throw engine::MissingObjectError before Load.
class UserStorage {
  public:
    static constexpr int MaxHelth = 5;
    static constexpr const char* HealthRecoveryKey = "HealthRecovery";
    static constexpr int RecoveryMinute = 30;

    // Cloud, preferences and clock are the platform's, looked up when used.
    UserStorage() = default;
    // Each must outlive the service and every write it started.
    UserStorage(engine::ICloudBackend& cloud, engine::LocalPrefs& prefs, engine::DeviceClock& clock);
    UserStorage(const UserStorage&) = delete;
    UserStorage& operator=(const UserStorage&) = delete;

    // The current profile; throws engine::MissingObjectError until one is loaded or set.
    const UserData& User() const;
    bool HasUser() const { return _user.has_value(); }
    // Replaces the profile without saving or notifying (a developer's test profile).
    void SetUser(UserData user) { _user = std::move(user); }

    void AddGold(int value);
    void SetGold(int value);
    bool TryRemoveGold(int gold);
    void AddStars(int value);

    // Boosters: the first Helps entry of that type; throw engine::MissingObjectError without one.
    void AddHelp(HelpType type);
    bool HasHelp(HelpType type) const;
    bool TryUserHelp(HelpType type);

    // `number` is the won level (from 1); opens one more level when it was the last one open.
    bool TryAddLevel(int number);

    // Lives, 0 to MaxHelth. A result below the maximum stamps "HealthRecovery" with now, a full
    // one empties it; the service never adds a life for time passed (the lives display does).
    void AddHealth(int value);
    void CheckHealth();
    bool IsFullHealth() const;
    // Whether a stamp is stored; `dateTime` gets it, or now when none. Throws engine::FormatError
    // for a stored text that is not a date and time.
    bool TryGetSaveRecoveryTime(engine::DateTime& dateTime) const;
    int GetRecoveryMinute() const { return RecoveryMinute; }

    engine::Task<void> Autorization();
    // The stored profile; for a new player the default one is saved and read back. Fails with
    // ProfileLoadError when even that leaves the store empty.
    engine::Task<void> Load();
    // Starts a write of the profile and returns at once.
    void Save();
    // Starts a write of a fresh default profile; the profile in memory stays as it is.
    void ToDefaultUserSetting();

    engine::Event<int> OnGoldChanged;
    engine::Event<int> OnHealthChanged;
    engine::Event<int> OnStarChanged;

  private:
    UserData GetDefaultUser();
    UserData& RequireUser();
    Help& FindHelp(HelpType type);
    engine::LocalPrefs& Prefs() const;
    engine::DeviceClock& Clock() const;

    VelmorCloudSave _dataProvider;
    std::optional<UserData> _user;
    // Null: the platform's.
    engine::LocalPrefs* _prefs = nullptr;
    engine::DeviceClock* _clock = nullptr;
};

} // namespace game
