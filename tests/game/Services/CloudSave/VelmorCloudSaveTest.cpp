/*
 * Checks how a player record travels between UserData and a cloud back end: saved as JSON under
 * the key "user", read back, or set aside when it cannot be parsed. Most tests use an in-memory
 * back end whose faults can be scripted per call, and the last two use SQLite files to prove that
 * data outlives the back end object. Sign-in has to come before saving or loading, and work is
 * asynchronous, so a result counts only once its task has been awaited. Stored values, quarantined
 * values and log lines are compared together, because each outcome has its own combination of the
 * three.
 */
#include "game/Services/CloudSave/VelmorCloudSave.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Platform.h"
#include "engine/sdk/cloud/CloudError.h"
#include "engine/sdk/cloud/MemoryCloudBackend.h"
#include "engine/sdk/cloud/SqliteCloudBackend.h"
#include "engine/sdk/cloud/SqliteConnection.h"
#include "engine/sdk/cloud/SqliteStatement.h"
#include "game/UserStorage/ProfileTestBed.h"

namespace {

using engine::CloudCall;
using engine::CloudError;
using engine::MemoryCloudBackend;
using game::Help;
using game::HelpType;
using game::UserData;
using game::VelmorCloudSave;
using namespace profiletest;

using Values = std::map<std::string, std::string>;

class VelmorCloudSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The sign-in is finished and its log lines are taken away here, so the fixture's tests
        // start signed in and see just the lines they cause themselves.
        Settle();
        Await(_save.Autorization());
        _log.Take();
    }
    void TearDown() override { Settle(); }

    // The save object is built on a reference to the back end, so _cloud has to be declared first:
    // it is then constructed earlier and destroyed later.
    MemoryCloudBackend _cloud;
    VelmorCloudSave _save{_cloud};
    LogRecorder _log;
};

UserData InDebt() {
    UserData user = DefaultProfile();
    user.Gold = -250;
    return user;
}

TEST(VelmorCloudSave, AutorizationStartsTheServicesThenSignsInOnce) {
    MemoryCloudBackend cloud;
    VelmorCloudSave save(cloud);
    Await(save.Autorization());
    EXPECT_EQ(cloud.CallCount(CloudCall::InitializeServices), 1);
    EXPECT_EQ(cloud.CallCount(CloudCall::SignInAnonymously), 1);
    EXPECT_FALSE(cloud.PlayerId().empty());
    Settle();
}

TEST(VelmorCloudSave, AutorizationStopsAtTheFirstFailedStep) {
    struct Case {
        const char* name;
        CloudCall failing;
        int signIns;
    };
    // The sign-in count tells the two failures apart: when starting the services fails, sign-in is
    // never attempted (0 calls), and when sign-in itself fails it was tried once, with no retry.
    const Case cases[] = {
        {"services fail to start", CloudCall::InitializeServices, 0},
        {"sign-in fails", CloudCall::SignInAnonymously, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryCloudBackend cloud;
        // The fault has to be set before Autorization is called, and it covers one call of the
        // given kind.
        cloud.Faults().FailNext(c.failing, 1, "offline");
        VelmorCloudSave save(cloud);
        EXPECT_EQ(FailureOf<CloudError>(save.Autorization()), "offline");
        EXPECT_EQ(cloud.CallCount(CloudCall::SignInAnonymously), c.signIns);
        EXPECT_TRUE(cloud.PlayerId().empty());
        Settle();
    }
}

TEST(VelmorCloudSave, TalksToThePlatformsClientWhenNoneIsGiven) {
    MemoryCloudBackend cloud;
    engine::PlatformServices services;
    services.cloud = &cloud;
    // The platform's client is in place before the save object is created without one, and both
    // outlive it.
    engine::ScopedPlatform platform(services);
    VelmorCloudSave save;
    Await(save.Autorization());
    Await(save.Save(DefaultProfile()));
    EXPECT_EQ(cloud.Values(), (Values{{"user", DefaultProfileJson}}));
    Settle();
}

TEST_F(VelmorCloudSaveTest, SaveStoresTheExactTextUnderUserAloneAndLogsIt) {
    struct Case {
        const char* name;
        UserData user;
        std::string json;
    };
    const Case cases[] = {
        {"default profile", DefaultProfile(), DefaultProfileJson},
        {"120 gold, 7 stars, 3 lives, 4 levels, Freeze owned", FreezeOwned(),
         R"({"Gold":120,"Stars":7,"IsAdsRemove":false,"Health":3,"OpenedLevels":4,"Helps":[{"Type":0,"Has":false},)"
         R"({"Type":1,"Has":true},{"Type":2,"Has":false},{"Type":3,"Has":false}]})"},
        {"gold below zero", InDebt(),
         R"({"Gold":-250,"Stars":0,"IsAdsRemove":false,"Health":5,"OpenedLevels":1,"Helps":[{"Type":0,"Has":false},)"
         R"({"Type":1,"Has":false},{"Type":2,"Has":false},{"Type":3,"Has":false}]})"},
        {"new record without Helps", UserData{},
         R"({"Gold":0,"Stars":0,"IsAdsRemove":false,"Health":0,"OpenedLevels":0,"Helps":null})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Await(_save.Save(c.user));
        // The whole map is compared, so a second key would fail the test, and each round must
        // replace the text left by the round before.
        EXPECT_EQ(_cloud.Values(), (Values{{"user", c.json}}));
        EXPECT_EQ(_log.Take(), (std::vector<std::string>{SavedLine(c.json)}));
    }
}

TEST_F(VelmorCloudSaveTest, SaveLogsOnlyOnceTheBackEndHasTheText) {
    const auto task = _save.Save(DefaultProfile());
    // The task has been started but not awaited, so a line here would claim a save that the back
    // end has not confirmed.
    EXPECT_TRUE(_log.Lines().empty());
    Await(task);
    EXPECT_EQ(_log.Lines(), (std::vector<std::string>{SavedLine(DefaultProfileJson)}));
}

TEST_F(VelmorCloudSaveTest, EachSaveCarriesTheRecordAsItWasAtItsCall) {
    UserData user = DefaultProfile();
    const auto first = _save.Save(user);
    // The change falls between the two calls and before either task is awaited. The first save
    // must therefore have taken its text at the call; reading the record later would log 35 gold
    // twice.
    user.Gold = 35;
    const auto second = _save.Save(user);
    Await(first);
    Await(second);
    const std::string changed = user.ToJson();
    EXPECT_EQ(_log.Lines(), (std::vector<std::string>{SavedLine(DefaultProfileJson), SavedLine(changed)}));
    EXPECT_EQ(_cloud.Values(), (Values{{"user", changed}}));
}

TEST_F(VelmorCloudSaveTest, FailedSaveFailsItsTaskAndLogsNothing) {
    _cloud.Faults().FailNext(CloudCall::Save, 1, "disk full");
    // FailureOf awaits a task that must fail with the given error type and yields its message, so
    // the back end's own text has to arrive unchanged.
    EXPECT_EQ(FailureOf<CloudError>(_save.Save(DefaultProfile())), "disk full");
    EXPECT_TRUE(_cloud.Values().empty());
    EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(VelmorCloudSaveTest, TryLoadYieldsNothingAndLogsNothingWhenNoRecordIsStored) {
    EXPECT_EQ(Await(_save.TryLoad()), std::nullopt);
    // Data under another key does not count as a player record, and it must not be quarantined
    // either.
    _cloud.PutValue("settings", "{}");
    EXPECT_EQ(Await(_save.TryLoad()), std::nullopt);
    EXPECT_TRUE(_log.Lines().empty());
    EXPECT_TRUE(_cloud.Quarantined().empty());
}

TEST_F(VelmorCloudSaveTest, TryLoadReadsTheStoredRecord) {
    UserData fresh;
    UserData rich = DefaultProfile();
    // The last three cases spell this same record in different ways, so they share it as the
    // expected result.
    rich.Gold = 600;
    struct Case {
        const char* name;
        std::string stored;
        UserData expected;
    };
    // Reading is more lenient than writing. In the converted case "600" becomes 600, 0.0 becomes
    // 0, and the help types "Magnet", "freeze", "2" and 3.0 become 0, 1, 2 and 3. Missing members
    // keep their defaults, which is why {} equals a fresh record, and unknown ones such as Crowns
    // are ignored.
    const Case cases[] = {
        {"default profile", DefaultProfileJson, DefaultProfile()},
        {"Freeze owned", FreezeOwned().ToJson(), FreezeOwned()},
        {"gold below zero", InDebt().ToJson(), InDebt()},
        {"empty object", "{}", fresh},
        {"extra member",
         R"({"Gold":600,"Crowns":3,"Health":5,"OpenedLevels":1,"Stars":0,"Helps":[)"
         R"({"Type":0,"Has":false},{"Type":1,"Has":false},{"Type":2,"Has":false},{"Type":3,"Has":false}]})",
         rich},
        {"values the usual serializers still convert",
         R"({"Gold":"600","Stars":0.0,"IsAdsRemove":"false","Health":5,"OpenedLevels":1,"Helps":[)"
         R"({"Type":"Magnet","Has":false},{"Type":"freeze","Has":0},{"Type":"2","Has":false},{"Type":3.0,"Has":false}]})",
         rich},
        {"members in another letter case",
         R"({"gold":600,"STARS":0,"health":5,"openedlevels":1,"helps":[)"
         R"({"type":0,"has":false},{"Type":1,"Has":false},{"Type":2,"Has":false},{"Type":3,"Has":false}]})",
         rich},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _cloud.PutValue("user", c.stored);
        EXPECT_EQ(Await(_save.TryLoad()), c.expected);
        EXPECT_EQ(_log.Take(), (std::vector<std::string>{"I: Player data loaded from JSON"}));
    }
}

TEST_F(VelmorCloudSaveTest, UnreadableTextIsSetAsideAndReadsAsNothing) {
    // These mark the limits of that leniency. 5.5 has a fraction where 0.0 has none, 1e400 is
    // beyond a double, 3000000000 is above the 32-bit signed maximum of 2147483647, "1" is no
    // boolean although "false" and 0 are, and Hammer names no help type. One bad member rejects
    // the whole record.
    const char* texts[] = {"",
                           "not json",
                           "null",
                           "[]",
                           "42",
                           R"({"Gold":"many"})",
                           R"({"Helps":{}})",
                           R"({"Helps":[{"Type":0,"Has":"1"}]})",
                           R"({"Gold":1)",
                           R"({"Gold":1e400})",
                           R"({"Stars":"3000000000"})",
                           R"({"Gold":5.5})",
                           R"({"Helps":[{"Type":"Hammer"}]})"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        _cloud.PutValue("user", text);
        // The quarantine keeps growing over the loop, so each round checks for one more entry than
        // before and looks at the last.
        const std::size_t keptBefore = _cloud.Quarantined().size();
        EXPECT_EQ(Await(_save.TryLoad()), std::nullopt);

        const auto kept = _cloud.Quarantined();
        ASSERT_EQ(kept.size(), keptBefore + 1);
        EXPECT_EQ(kept.back().key, "user");
        EXPECT_EQ(kept.back().value, text);
        EXPECT_TRUE(kept.back().reason.starts_with("UserData: ")) << kept.back().reason;
        // The player's data holds "user" alone, and not the unreadable text any more.
        EXPECT_TRUE(_cloud.Values().empty());

        const auto lines = _log.Take();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0],
                  "E: Player data under \"user\" is unreadable and is set aside: " + kept.back().reason);
    }
}

TEST_F(VelmorCloudSaveTest, FailedSetAsideFailsTheLoadAndKeepsTheText) {
    _cloud.PutValue("user", "not json");
    // The load succeeds here and the step after it fails. The error then reaches the caller
    // instead of an empty result, which would look like a new player, and the text stays under its
    // key.
    _cloud.Faults().FailNext(CloudCall::Quarantine, 1, "offline");
    EXPECT_EQ(FailureOf<CloudError>(_save.TryLoad()), "offline");
    EXPECT_EQ(_cloud.Values(), (Values{{"user", "not json"}}));
}

TEST_F(VelmorCloudSaveTest, FailedLoadFailsItsTaskAndLogsNothing) {
    _cloud.PutValue("user", DefaultProfileJson);
    _cloud.Faults().FailNext(CloudCall::Load, 1, "timed out");
    EXPECT_EQ(FailureOf<CloudError>(_save.TryLoad()), "timed out");
    EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(VelmorCloudSaveTest, CallsBeforeSignInFailWithTheBackEndsError) {
    // A fresh pair is needed because the fixture's own save object is already signed in.
    MemoryCloudBackend cloud;
    VelmorCloudSave save(cloud);
    EXPECT_FALSE(FailureOf<CloudError>(save.Save(DefaultProfile())).empty());
    EXPECT_FALSE(FailureOf<CloudError>(save.TryLoad()).empty());
}

using Rows = std::vector<std::vector<std::string>>;

// Reads the database through a connection of its own, so it sees what has been committed to the
// file and not the back end's state in memory. Values come back as text, numbers included.
Rows Query(const std::filesystem::path& file, const std::string& sql) {
    engine::SqliteConnection db(file);
    engine::SqliteStatement statement(db.Handle(), sql);
    Rows rows;
    while (statement.Step()) {
        std::vector<std::string> row;
        for (int column = 0; column < statement.ColumnCount(); ++column)
            row.push_back(statement.Text(column));
        rows.push_back(row);
    }
    return rows;
}

TEST(VelmorCloudSaveOverSqlite, TheRecordOfOneRunLoadsInTheNext) {
    TempDir dir;
    {
        engine::SqliteCloudBackend cloud(dir.Path());
        VelmorCloudSave save(cloud);
        Await(save.Autorization());
        Await(save.Save(FreezeOwned()));
        EXPECT_EQ(Query(cloud.DatabaseFile(), "SELECT key, value FROM player_data"),
                  (Rows{{"user", FreezeOwned().ToJson()}}));
    }
    engine::SqliteCloudBackend cloud(dir.Path());
    VelmorCloudSave save(cloud);
    Await(save.Autorization());
    EXPECT_EQ(Await(save.TryLoad()), FreezeOwned());
    Settle();
}

TEST(VelmorCloudSaveOverSqlite, UnreadableTextGoesToTheQuarantineTable) {
    TempDir dir;
    engine::SqliteCloudBackend cloud(dir.Path());
    VelmorCloudSave save(cloud);
    Await(save.Autorization());
    // The cut-off JSON is written through the back end directly, since VelmorCloudSave would only
    // store complete records.
    Await(cloud.Save({{"user", "{\"Gold\":"}}));

    EXPECT_EQ(Await(save.TryLoad()), std::nullopt);
    const Rows kept = Query(cloud.DatabaseFile(), "SELECT player_id, key, value FROM quarantine");
    EXPECT_EQ(kept, (Rows{{cloud.PlayerId(), "user", "{\"Gold\":"}}));
    // A count query yields one row even for an empty table, hence a single "0" and not an empty
    // result.
    EXPECT_EQ(Query(cloud.DatabaseFile(), "SELECT count(*) FROM player_data"), (Rows{{"0"}}));
    Settle();
}

} // namespace
