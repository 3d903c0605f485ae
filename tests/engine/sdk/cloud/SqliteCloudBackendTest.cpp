#include "engine/sdk/cloud/SqliteCloudBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "CloudTestKinds.h"
#include "engine/sdk/cloud/CloudError.h"
#include "engine/sdk/cloud/SqliteConnection.h"
#include "engine/sdk/cloud/SqliteStatement.h"

using engine::CloudOptions;
using engine::SqliteCloudBackend;
using engine::SqliteConnection;
using engine::SqliteStatement;
using engine::Task;
using namespace cloudtest;

namespace {

using Values = std::map<std::string, std::string>;
using Rows = std::vector<std::vector<std::string>>;

class SqliteCloudBackendTest : public ::testing::Test {
protected:
    void SetUp() override { support::PumpMainThread(8); }
    void TearDown() override { support::PumpMainThread(8); }

    std::unique_ptr<SqliteCloudBackend> SignedInBackend(CloudOptions options = {}) {
        auto backend = std::make_unique<SqliteCloudBackend>(_dir.Path(), options);
        SignIn(*backend);
        return backend;
    }

    // Reads the file as another program would, beside the back end's own connection.
    Rows Query(const std::string& sql, const std::vector<std::string>& parameters = {}) {
        SqliteConnection db(_dir.Path() / "cloud.sqlite");
        SqliteStatement statement(db.Handle(), sql);
        for (std::size_t i = 0; i < parameters.size(); ++i)
            statement.Bind(static_cast<int>(i) + 1, parameters[i]);
        Rows rows;
        while (statement.Step()) {
            std::vector<std::string> row;
            for (int column = 0; column < statement.ColumnCount(); ++column)
                row.push_back(statement.Text(column));
            rows.push_back(row);
        }
        return rows;
    }

    TempDir _dir;
};

bool IsAlphanumeric(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

}  // namespace

TEST_F(SqliteCloudBackendTest, OneDataDirSignsInAsTheSamePlayerOnEveryRun) {
    std::string firstRun;
    {
        auto backend = SignedInBackend();
        firstRun = backend->PlayerId();
    }
    auto secondRun = SignedInBackend();
    auto alongside = SignedInBackend();
    TempDir otherDir;
    SqliteCloudBackend otherDevice(otherDir.Path());
    SignIn(otherDevice);

    EXPECT_EQ(firstRun.size(), 28u);
    EXPECT_TRUE(IsAlphanumeric(firstRun)) << firstRun;
    EXPECT_EQ(secondRun->PlayerId(), firstRun);
    EXPECT_EQ(alongside->PlayerId(), firstRun);
    EXPECT_NE(otherDevice.PlayerId(), firstRun);
}

TEST_F(SqliteCloudBackendTest, DataOfOneRunLoadsInTheNext) {
    {
        auto backend = SignedInBackend();
        Await(*backend, backend->Save({{"user", R"({"Gold":120})"}}));
    }
    auto backend = SignedInBackend();
    EXPECT_EQ(Await(*backend, backend->Load({"user"})), (Values{{"user", R"({"Gold":120})"}}));
}

TEST_F(SqliteCloudBackendTest, TablesHaveTheAgreedColumns) {
    auto backend = SignedInBackend();
    // cid, name, type, notnull, default, pk
    EXPECT_EQ(
        Query("SELECT name, type, \"notnull\", pk FROM pragma_table_info('player_data') ORDER BY cid"),
        (Rows{{"player_id", "TEXT", "1", "1"}, {"key", "TEXT", "1", "2"}, {"value", "TEXT", "1", "0"}}));
    EXPECT_EQ(Query("SELECT name, type, \"notnull\" FROM pragma_table_info('quarantine') ORDER BY cid"),
              (Rows{{"player_id", "TEXT", "1"},
                    {"key", "TEXT", "1"},
                    {"value", "TEXT", "1"},
                    {"reason", "TEXT", "1"},
                    {"at", "TEXT", "1"}}));
}

TEST_F(SqliteCloudBackendTest, ValueColumnHoldsTheJsonTextItself) {
    auto backend = SignedInBackend();
    const std::string text = R"({"Gold":-5,"Name":"Ёж"})";
    Await(*backend, backend->Save({{"user", text}}));

    EXPECT_EQ(
        Query("SELECT key, value, typeof(value) FROM player_data WHERE player_id = ?", {backend->PlayerId()}),
        (Rows{{"user", text, "text"}}));
}

TEST_F(SqliteCloudBackendTest, SqlLookingKeysAndValuesAreStoredVerbatim) {
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"user'; DROP TABLE player_data; --", "'); DELETE FROM player_data; --"},
        {"\" OR 1=1 --", "x' OR '1'='1"},
        {"%_*", "?1 ?2 :name @p $q"},
        {"plain", "kept"},
    };
    auto backend = SignedInBackend();
    Await(*backend, backend->Save(pairs));

    std::set<std::string> keys;
    for (const auto& [key, value] : pairs) keys.insert(key);
    EXPECT_EQ(Await(*backend, backend->Load(keys)), Values(pairs.begin(), pairs.end()));
    EXPECT_EQ(Await(*backend, backend->Load({"%"})), Values{});
    EXPECT_EQ(Query("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), (Rows{{"3"}}));
}

TEST_F(SqliteCloudBackendTest, QuarantineRowRecordsPlayerKeyTextReasonAndTime) {
    auto backend = SignedInBackend();
    Await(*backend, backend->Save({{"user", "{not json"}}));
    Await(*backend, backend->Quarantine("user", "{not json", "syntax error at byte 1"));

    Rows kept = Query("SELECT player_id, key, value, reason, at FROM quarantine");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0][0], backend->PlayerId());
    EXPECT_EQ(kept[0][1], "user");
    EXPECT_EQ(kept[0][2], "{not json");
    EXPECT_EQ(kept[0][3], "syntax error at byte 1");
    EXPECT_EQ(kept[0][4].size(), std::string("2024-01-01T00:00:00Z").size()) << kept[0][4];
    EXPECT_EQ(Query("SELECT count(*) FROM player_data"), (Rows{{"0"}}));
}

TEST_F(SqliteCloudBackendTest, FailedSaveLeavesNoneOfItsPairs) {
    auto backend = SignedInBackend();
    Await(*backend, backend->Save({{"a", "old"}}));
    {
        SqliteConnection db(backend->DatabaseFile());
        db.Execute("CREATE TRIGGER refuse BEFORE INSERT ON player_data WHEN NEW.key = 'bad' "
                   "BEGIN SELECT RAISE(ABORT, 'refused by trigger'); END");
    }
    const std::string failure =
        CloudFailure(*backend, backend->Save({{"a", "new"}, {"b", "1"}, {"bad", "x"}}));

    EXPECT_NE(failure.find("refused by trigger"), std::string::npos) << failure;
    EXPECT_EQ(Await(*backend, backend->Load({"a", "b", "bad"})), (Values{{"a", "old"}}));
}

TEST_F(SqliteCloudBackendTest, DeterministicWorkLandsInsideTheCall) {
    auto backend = SignedInBackend();
    Task<> save = backend->Save({{"user", "now"}});

    EXPECT_EQ(Query("SELECT value FROM player_data"), (Rows{{"now"}}));
    EXPECT_FALSE(save.IsCompleted());
    Await(*backend, save);
}

TEST_F(SqliteCloudBackendTest, ThreadedBackendFinishesQueuedWritesBeforeItGoes) {
    {
        auto backend = SignedInBackend(CloudOptions{.latencyFrames = 0, .threaded = true});
        for (int i = 1; i <= 20; ++i) backend->Save({{"user", "save " + std::to_string(i)}});
    }
    auto backend = SignedInBackend();
    EXPECT_EQ(Await(*backend, backend->Load({"user"})), (Values{{"user", "save 20"}}));
}

TEST_F(SqliteCloudBackendTest, DataDirIsMadeAndHoldsCloudSqlite) {
    const auto nested = _dir.Path() / "profiles" / "one";
    SqliteCloudBackend backend(nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    Await(backend, backend.InitializeServices());

    EXPECT_EQ(backend.DatabaseFile(), nested / "cloud.sqlite");
    EXPECT_TRUE(std::filesystem::is_regular_file(nested / "cloud.sqlite"));
}

TEST_F(SqliteCloudBackendTest, UnusableDataDirFailsInitializationNamingIt) {
    std::filesystem::create_directories(_dir.Path());
    std::ofstream(_dir.Path() / "file") << "not a directory";
    const auto blocked = _dir.Path() / "file" / "data";
    SqliteCloudBackend backend(blocked);

    const std::string failure = CloudFailure(backend, backend.InitializeServices());
    EXPECT_NE(failure.find("cannot create the data directory"), std::string::npos) << failure;
    EXPECT_NE(failure.find(blocked.string()), std::string::npos) << failure;
}

TEST_F(SqliteCloudBackendTest, DamagedDatabaseFileFailsInitializationWithTheReason) {
    std::filesystem::create_directories(_dir.Path());
    std::ofstream(_dir.Path() / "cloud.sqlite") << std::string(4096, 'x');
    SqliteCloudBackend backend(_dir.Path());

    const std::string failure = CloudFailure(backend, backend.InitializeServices());
    EXPECT_NE(failure.find("not a database"), std::string::npos) << failure;
    EXPECT_NE(CloudFailure(backend, backend.SignInAnonymously()).find("not initialised"), std::string::npos);
}
