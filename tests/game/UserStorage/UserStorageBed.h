#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/cloud/MemoryCloudBackend.h"
#include "engine/sdk/prefs/LocalPrefs.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"
#include "game/UserStorage/ProfileTestBed.h"
#include "game/UserStorage/UserStorage.h"

namespace profiletest {

// A profile service over an in-memory cloud (signed in), prefs in a temp dir and a fixed clock.
// Records every notification as "Gold 5", "Health 4", ... with the writes started before it.
class UserStorageBed : public ::testing::Test {
  protected:
    static engine::DateTime Start() { return engine::DateTime(2024, 3, 5, 14, 7, 9, 1234567, 180); }

    void SetUp() override {
        Settle();
        Await(_cloud.InitializeServices());
        Await(_cloud.SignInAnonymously());
        _storage.OnGoldChanged.Subscribe(Recorder("Gold"));
        _storage.OnStarChanged.Subscribe(Recorder("Stars"));
        _storage.OnHealthChanged.Subscribe(Recorder("Health"));
    }
    void TearDown() override { Settle(); }

    engine::Delegate<void(int)> Recorder(std::string name) {
        return engine::Delegate<void(int)>::Of(this, [this, name](int value) {
            _notes.push_back(name + " " + std::to_string(value));
            _writesAtNote.push_back(Writes());
        });
    }

    // A loaded profile, written nowhere yet.
    void Have(game::UserData user) { _storage.SetUser(std::move(user)); }
    int Writes() const { return _cloud.CallCount(engine::CloudCall::Save); }
    // Lets every started write complete, then the stored text.
    std::string Stored() {
        Settle();
        const auto values = _cloud.Values();
        const auto it = values.find("user");
        return it == values.end() ? std::string() : it->second;
    }
    std::string Stamp() const { return _prefs.GetString(game::UserStorage::HealthRecoveryKey); }

    TempDir _dir;
    engine::MemoryCloudBackend _cloud;
    engine::LocalPrefs _prefs{_dir.Path()};
    engine::DeviceClock _clock{Start()};
    game::UserStorage _storage{_cloud, _prefs, _clock};
    LogRecorder _log;
    std::vector<std::string> _notes;
    std::vector<int> _writesAtNote;
};

} // namespace profiletest
