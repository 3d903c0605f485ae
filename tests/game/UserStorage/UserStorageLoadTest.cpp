/*
 * Runs UserStorage's sign-in, load and reset paths against in-memory backends and checks the
 * profile, call counts, log lines and preferences they leave behind. A load reads the key "user";
 * if it finds no profile or an unreadable one, it saves a default profile and reads again, and
 * that second read supplies the profile in play. Most tests use the fixture's storage, while those
 * that lose saves or rewrite loads build their own storage over a scripted cloud. A fault has to
 * be armed before the backend call it is meant to hit, so the place where a test arms it decides
 * which step fails.
 */
#include "game/UserStorage/UserStorage.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/app/Platform.h"
#include "engine/sdk/cloud/CloudError.h"
#include "game/UserStorage/ProfileLoadError.h"
#include "game/UserStorage/UserStorageBed.h"

namespace {

using engine::CloudCall;
using engine::CloudError;
using game::HelpType;
using game::ProfileLoadError;
using game::UserData;
using game::UserStorage;
using namespace profiletest;
using Lines = std::vector<std::string>;

// A signed-in memory cloud whose saves may be lost and whose loads a test may rewrite.
class ScriptedCloud final : public engine::ICloudBackend {
  public:
    using Values = std::map<std::string, std::string>;

    // Both calls are awaited on the inner backend here, so a test can go straight to Load without
    // calling Autorization first.
    ScriptedCloud() {
        Await(_inner.InitializeServices());
        Await(_inner.SignInAnonymously());
    }

    // While this is true, a save still reaches the inner backend but carries no pairs. The caller
    // sees a normal save, and the loss shows only at the next load.
    bool dropSaves = false;
    // Edits the map handed back to the caller, not what the inner backend stores. When no function
    // is set, loads pass through as they are.
    std::function<void(Values&)> onLoad;

    engine::Task<void> InitializeServices() override { return _inner.InitializeServices(); }
    engine::Task<void> SignInAnonymously() override { return _inner.SignInAnonymously(); }
    engine::Task<void> Save(std::vector<std::pair<std::string, std::string>> keyValues) override {
        if (dropSaves)
            keyValues.clear();
        return _inner.Save(std::move(keyValues));
    }
    engine::Task<Values> Load(std::set<std::string> keys) override {
        // The hook runs when the inner load has finished, which may be after this call has
        // returned, so the backend must outlive the task.
        Values values = co_await _inner.Load(std::move(keys));
        if (onLoad)
            onLoad(values);
        co_return values;
    }
    engine::Task<void> Quarantine(std::string key, std::string value, std::string reason) override {
        return _inner.Quarantine(std::move(key), std::move(value), std::move(reason));
    }
    std::string PlayerId() const override { return _inner.PlayerId(); }

    // Gives access to what is really stored, past the changes onLoad makes to loaded values.
    engine::MemoryCloudBackend& Inner() { return _inner; }

  private:
    engine::MemoryCloudBackend _inner;
};

class UserStorageLoadTest : public UserStorageBed {
  protected:
    void PresetTutorials(int value) {
        for (const char* key : {"TutorialLevel1", "TutorialLevel2", "TutorialLevel3"})
            _prefs.SetInt(key, value);
    }
    // Returns -1 for a missing key, so a test can tell "never written" from the 0 that building a
    // default profile writes.
    std::vector<int> Tutorials() const {
        std::vector<int> values;
        for (const char* key : {"TutorialLevel1", "TutorialLevel2", "TutorialLevel3"})
            values.push_back(_prefs.HasKey(key) ? _prefs.GetInt(key, -1) : -1);
        return values;
    }
};

TEST(UserStorageAutorization, StartsTheCloudServicesAndSignsInAnonymously) {
    TempDir dir;
    engine::MemoryCloudBackend cloud;
    engine::LocalPrefs prefs(dir.Path());
    engine::DeviceClock clock;
    UserStorage storage(cloud, prefs, clock);
    Await(storage.Autorization());
    EXPECT_EQ(cloud.CallCount(CloudCall::InitializeServices), 1);
    EXPECT_EQ(cloud.CallCount(CloudCall::SignInAnonymously), 1);
    EXPECT_FALSE(cloud.PlayerId().empty());

    engine::MemoryCloudBackend offline;
    // The fault sits on a second backend and hits one call, so the storage tested above is not
    // affected. The backend's own text must come through Autorization unchanged.
    offline.Faults().FailNext(CloudCall::SignInAnonymously, 1, "no network");
    UserStorage unlucky(offline, prefs, clock);
    EXPECT_EQ(FailureOf<CloudError>(unlucky.Autorization()), "no network");
    Settle();
}

TEST_F(UserStorageLoadTest, NewPlayerGetsTheDefaultProfileSavedThenReadBack) {
    // 7 differs from both 0 and the -1 used for a missing key, so the zeros expected below prove
    // that the keys were overwritten.
    PresetTutorials(7);
    _prefs.SetString(UserStorage::HealthRecoveryKey, "2024-03-05T13:00:00.0000000+03:00");
    Await(_storage.Load());

    // The order of the lines is the order of the steps: build the default, save it, then parse
    // what the second load returned.
    EXPECT_EQ(_log.Lines(),
              (Lines{"I: Default", SavedLine(DefaultProfileJson), "I: Player data loaded from JSON"}));
    EXPECT_EQ(Tutorials(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(_cloud.CallCount(CloudCall::Save), 1);
    // The first load finds nothing and the second reads back the profile just saved.
    EXPECT_EQ(_cloud.CallCount(CloudCall::Load), 2);
    EXPECT_EQ(_storage.User(), DefaultProfile());
    EXPECT_EQ(_storage.User().Health, 5);
    EXPECT_EQ(_storage.User().OpenedLevels, 1);
    for (HelpType type : {HelpType::Magnet, HelpType::Freeze, HelpType::Compass, HelpType::Backlight})
        EXPECT_FALSE(_storage.HasHelp(type));
    EXPECT_TRUE(_notes.empty());
    // Building a default profile leaves the lives' stamp alone.
    EXPECT_EQ(Stamp(), "2024-03-05T13:00:00.0000000+03:00");
}

// The hook acts only when "user" is present. The first load is still empty and takes the
// new-player path, and only the read after the save is rewritten, to Gold 42. That text has no
// Helps, so the empty optional also shows that the default object built in memory was not kept.
TEST(UserStorageNewPlayer, TheProfileInPlayIsTheOneTheStoreGaveBack) {
    TempDir dir;
    ScriptedCloud cloud;
    cloud.onLoad = [](ScriptedCloud::Values& values) {
        if (values.contains("user"))
            values["user"] = R"({"Gold":42,"Health":5,"OpenedLevels":1})";
    };
    engine::LocalPrefs prefs(dir.Path());
    engine::DeviceClock clock;
    UserStorage storage(cloud, prefs, clock);
    Await(storage.Load());
    EXPECT_EQ(storage.User().Gold, 42);
    EXPECT_FALSE(storage.User().Helps.has_value());
    EXPECT_EQ(cloud.Inner().Values().at("user"), DefaultProfileJson);
    Settle();
}

// A player who already has a profile costs one load and no save. The tutorial keys stay absent,
// which reads as three times -1.
TEST_F(UserStorageLoadTest, StoredProfileIsLoadedOnceWithNoWriteAndNoPreference) {
    _cloud.PutValue("user", FreezeOwned().ToJson());
    Await(_storage.Load());
    EXPECT_EQ(_storage.User(), FreezeOwned());
    EXPECT_EQ(_cloud.CallCount(CloudCall::Load), 1);
    EXPECT_EQ(_cloud.CallCount(CloudCall::Save), 0);
    EXPECT_EQ(Tutorials(), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(_log.Lines(), (Lines{"I: Player data loaded from JSON"}));
    EXPECT_TRUE(_notes.empty());
}

// When the first load fails, the profile in memory survives. Once that load has come back empty,
// the old profile is gone, so a failure of the write or of the second load leaves no user at all.
TEST_F(UserStorageLoadTest, AFailedStepFailsLoadAndLeavesUserAsTheLastStepSetIt) {
    enum class Step { FirstLoad, DefaultWrite, SecondLoad };
    struct Case {
        const char* name;
        Step failing;
        bool userKept;
    };
    const Case cases[] = {
        {"first load fails", Step::FirstLoad, true},
        {"write of the default profile fails", Step::DefaultWrite, false},
        {"second load fails", Step::SecondLoad, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with a known profile in memory, so that "kept" and "cleared" can be
        // told apart afterwards.
        Have(FreezeOwned());
        _cloud.Faults().Clear();
        if (c.failing == Step::FirstLoad)
            _cloud.Faults().FailNext(CloudCall::Load, 1, "offline");
        if (c.failing == Step::DefaultWrite)
            _cloud.Faults().FailNext(CloudCall::Save, 1, "offline");
        // The task is held in a variable instead of being awaited at once, which leaves a gap
        // between the first load and the rest in which a fault can be armed.
        const auto load = _storage.Load();
        // The first load is asked for inside the call, so this fault meets the second one.
        if (c.failing == Step::SecondLoad)
            _cloud.Faults().FailNext(CloudCall::Load, 1, "offline");
        EXPECT_EQ(FailureOf<CloudError>(load), "offline");
        EXPECT_EQ(_storage.HasUser(), c.userKept);
        // User() throws when no profile is loaded, so the comparison is made only where one should
        // remain.
        if (c.userKept) {
            EXPECT_EQ(_storage.User(), FreezeOwned());
        }
        Settle();
    }
}

TEST_F(UserStorageLoadTest, UnreadableStoredTextIsSetAsideAndThePlayerStartsAfresh) {
    _cloud.PutValue("user", R"({"Gold":"lots")");
    Await(_storage.Load());

    EXPECT_EQ(_storage.User(), DefaultProfile());
    EXPECT_EQ(Stored(), DefaultProfileJson);
    // The damaged text is kept word for word in quarantine, because the default profile then takes
    // its place under "user".
    const auto kept = _cloud.Quarantined();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].value, R"({"Gold":"lots")");
    const Lines lines = _log.Lines();
    // This stops the test before the indexing below could read past the end. Only the start of the
    // first line is compared, as the parser's own wording follows it.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(
        lines[0].starts_with("E: Player data under \"user\" is unreadable and is set aside: UserData: "))
        << lines[0];
    EXPECT_EQ(Lines(lines.begin() + 1, lines.end()),
              (Lines{"I: Default", SavedLine(DefaultProfileJson), "I: Player data loaded from JSON"}));
}

TEST(UserStorageNewPlayer, LoadFailsNamingTheReasonWhenTheDefaultProfileDoesNotComeBack) {
    TempDir dir;
    ScriptedCloud cloud;
    // The save of the default profile seems to succeed but stores nothing, so the second load is
    // empty as well and Load has to give up instead of trying again.
    cloud.dropSaves = true;
    engine::LocalPrefs prefs(dir.Path());
    engine::DeviceClock clock;
    UserStorage storage(cloud, prefs, clock);

    const std::string reason = FailureOf<ProfileLoadError>(storage.Load());
    EXPECT_EQ(reason, "UserStorage.Load: the cloud store holds no profile under \"user\" even after the "
                      "default profile was saved");
    EXPECT_FALSE(storage.HasUser());

    // Nobody catches it on the way up, so it reaches the log.
    LogRecorder log;
    { [[maybe_unused]] const auto dropped = storage.Load(); }
    Settle();
    EXPECT_EQ(log.Starting("E: "), (Lines{"E: unhandled task failure: ProfileLoadError: " + reason}));
}

TEST_F(UserStorageLoadTest, ResetWritesTheDefaultProfileWhilePlayGoesOnWithTheOldOne) {
    Have(FreezeOwned());
    PresetTutorials(3);
    _storage.ToDefaultUserSetting();
    EXPECT_EQ(_log.Lines(), (Lines{"I: Default"}));
    EXPECT_EQ(Tutorials(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Stored(), DefaultProfileJson);
    EXPECT_EQ(_storage.User(), FreezeOwned());
    EXPECT_TRUE(_notes.empty());

    // A write always carries the whole profile in memory. This one puts the old profile plus 10
    // gold over the default that the reset had stored.
    _storage.AddGold(10);
    UserData expected = FreezeOwned();
    expected.Gold += 10;
    EXPECT_EQ(Stored(), expected.ToJson());
}

// The reset does not hand its write back to the caller, so the failure can surface only as an
// unhandled task error in the log.
TEST_F(UserStorageLoadTest, AFailedResetReachesTheLogNotTheCaller) {
    _cloud.Faults().FailNext(CloudCall::Save, 1, "offline");
    EXPECT_NO_THROW(_storage.ToDefaultUserSetting());
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(_log.Starting("E: "), (Lines{"E: unhandled task failure: CloudError: offline"}));
}

TEST(UserStorageOnThePlatform, TakesCloudPrefsAndClockFromThePlatform) {
    TempDir dir;
    engine::MemoryCloudBackend cloud;
    engine::LocalPrefs prefs(dir.Path());
    // The last two arguments show up in the stamp below: 6 becomes the fraction .0000006, and -300
    // minutes becomes the offset -05:00.
    engine::DeviceClock clock(engine::DateTime(2025, 1, 2, 3, 4, 5, 6, -300));
    engine::PlatformServices services;
    services.cloud = &cloud;
    services.prefs = &prefs;
    services.clock = &clock;
    // The platform must be installed before the storage is built without arguments. Being declared
    // first, it is also destroyed after the storage.
    engine::ScopedPlatform platform(services);

    UserStorage storage;
    Await(storage.Autorization());
    Await(storage.Load());
    EXPECT_EQ(prefs.GetInt("TutorialLevel1", -1), 0);
    // Going from 5 lives to 4 writes the clock's current time as the recovery stamp.
    storage.AddHealth(-1);
    EXPECT_EQ(prefs.GetString(UserStorage::HealthRecoveryKey), "2025-01-02T03:04:05.0000006-05:00");
    Settle();
    EXPECT_EQ(cloud.Values().at("user"), storage.User().ToJson());
}

} // namespace
