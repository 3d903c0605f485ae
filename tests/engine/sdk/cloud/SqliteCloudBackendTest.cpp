/*
 * Checks promises specific to the SQLite back end: its file and tables, data that outlives a run,
 * recovery from an unusable file, and conduct under read-only storage or a lock held elsewhere. A
 * run is played by building a back end on a directory and destroying it; another one on the same
 * directory is the next run. Outcomes are read through the back end's tasks or through a separate
 * connection, which sees only committed data. Tests that take away permissions give them back
 * before they end, so that the temporary directory can be removed.
 */
#include "engine/sdk/cloud/SqliteCloudBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "CloudTestKinds.h"
#include "engine/core/Log.h"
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

    // Each call opens a further back end on the same directory. That amounts to a restart when the
    // earlier one is gone, and to two programs side by side when it is still held.
    std::unique_ptr<SqliteCloudBackend> SignedInBackend(CloudOptions options = {}) {
        auto backend = std::make_unique<SqliteCloudBackend>(_dir.Path(), options);
        SignIn(*backend);
        return backend;
    }

    // Reads the file as another program would, beside the back end's own connection.
    Rows Query(const std::string& sql, const std::vector<std::string>& parameters = {}) {
        SqliteConnection db(_dir.Path() / "cloud.sqlite");
        SqliteStatement statement(db.Handle(), sql);
        // SQLite numbers its parameters from 1, so parameters[0] is bound to the first question
        // mark.
        for (std::size_t i = 0; i < parameters.size(); ++i)
            statement.Bind(static_cast<int>(i) + 1, parameters[i]);
        Rows rows;
        while (statement.Step()) {
            std::vector<std::string> row;
            // Every column is read as text, so numbers are compared as strings: a count of three
            // comes back as "3".
            for (int column = 0; column < statement.ColumnCount(); ++column)
                row.push_back(statement.Text(column));
            rows.push_back(row);
        }
        return rows;
    }

    TempDir _dir;
};

// The unsigned char matters, because isalnum is undefined for the negative values a plain char can
// hold. Empty text passes, so callers check the length as well.
bool IsAlphanumeric(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

} // namespace

TEST_F(SqliteCloudBackendTest, OneDataDirSignsInAsTheSamePlayerOnEveryRun) {
    std::string firstRun;
    {
        auto backend = SignedInBackend();
        firstRun = backend->PlayerId();
    }
    auto secondRun = SignedInBackend();
    // Opened while secondRun is still alive, so two back ends share the file at the same time and
    // must agree on the player.
    auto alongside = SignedInBackend();
    // A second directory on the same machine must give another player: the identity belongs to the
    // data directory.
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
    // The first back end is gone by now, so the value can only come from the file.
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

    // Checks typeof as well because a TEXT column does not settle how a value is stored: a bound
    // blob would stay a blob.
    EXPECT_EQ(
        Query("SELECT key, value, typeof(value) FROM player_data WHERE player_id = ?", {backend->PlayerId()}),
        (Rows{{"user", text, "text"}}));
}

TEST_F(SqliteCloudBackendTest, SqlLookingKeysAndValuesAreStoredVerbatim) {
    // Quotes, comment marks, wildcards and parameter names survive only if keys and values are
    // bound, not pasted into the SQL.
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"user'; DROP TABLE player_data; --", "'); DELETE FROM player_data; --"},
        {"\" OR 1=1 --", "x' OR '1'='1"},
        {"%_*", "?1 ?2 :name @p $q"},
        {"plain", "kept"},
    };
    auto backend = SignedInBackend();
    Await(*backend, backend->Save(pairs));

    std::set<std::string> keys;
    for (const auto& [key, value] : pairs)
        keys.insert(key);
    EXPECT_EQ(Await(*backend, backend->Load(keys)), Values(pairs.begin(), pairs.end()));
    // Four keys are stored, and a pattern match on "%" would return them all. The empty result
    // shows that keys are compared for equality.
    EXPECT_EQ(Await(*backend, backend->Load({"%"})), Values{});
    // Three is the full set of tables; a DROP that got through would leave 2.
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
    // The time differs on every run, so only its length is compared, 20 characters in this format.
    EXPECT_EQ(kept[0][4].size(), std::string("2024-01-01T00:00:00Z").size()) << kept[0][4];
    // The text has moved, not been copied: the player's row is gone.
    EXPECT_EQ(Query("SELECT count(*) FROM player_data"), (Rows{{"0"}}));
}

TEST_F(SqliteCloudBackendTest, FailedSaveLeavesNoneOfItsPairs) {
    auto backend = SignedInBackend();
    Await(*backend, backend->Save({{"a", "old"}}));
    {
        SqliteConnection db(backend->DatabaseFile());
        // The trigger refuses only the key "bad", so "a" and "b" are already written when the
        // third pair fails. RAISE(ABORT) undoes just the failing statement; the old value of "a"
        // and the absence of "b" therefore require the whole save to be one transaction that is
        // rolled back.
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

    // Read over another connection before any frame has run, so the row must be committed by the
    // time Save returns. The task itself still waits for a pump.
    EXPECT_EQ(Query("SELECT value FROM player_data"), (Rows{{"now"}}));
    EXPECT_FALSE(save.IsCompleted());
    Await(*backend, save);
}

TEST_F(SqliteCloudBackendTest, ThreadedBackendFinishesQueuedWritesBeforeItGoes) {
    {
        auto backend = SignedInBackend(CloudOptions{.latencyFrames = 0, .threaded = true});
        // None of these saves is awaited. The back end is destroyed right after the loop and must
        // first work through its queue; finding "save 20" later shows that the last write got in.
        for (int i = 1; i <= 20; ++i)
            backend->Save({{"user", "save " + std::to_string(i)}});
    }
    auto backend = SignedInBackend();
    EXPECT_EQ(Await(*backend, backend->Load({"user"})), (Values{{"user", "save 20"}}));
}

TEST_F(SqliteCloudBackendTest, DataDirIsMadeAndHoldsCloudSqlite) {
    const auto nested = _dir.Path() / "profiles" / "one";
    SqliteCloudBackend backend(nested);
    // Both missing levels must exist as soon as the back end is constructed. The database file is
    // only checked after initialisation.
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    Await(backend, backend.InitializeServices());

    EXPECT_EQ(backend.DatabaseFile(), nested / "cloud.sqlite");
    EXPECT_TRUE(std::filesystem::is_regular_file(nested / "cloud.sqlite"));
}

TEST_F(SqliteCloudBackendTest, UnusableDataDirFailsInitializationNamingIt) {
    std::filesystem::create_directories(_dir.Path());
    // A regular file stands where a parent directory is needed, so no directory can be created
    // beneath it.
    std::ofstream(_dir.Path() / "file") << "not a directory";
    const auto blocked = _dir.Path() / "file" / "data";
    // Construction does not throw on the bad path; the problem is reported by the
    // InitializeServices task.
    SqliteCloudBackend backend(blocked);

    const std::string failure = CloudFailure(backend, backend.InitializeServices());
    EXPECT_NE(failure.find("cannot create the data directory"), std::string::npos) << failure;
    EXPECT_NE(failure.find(blocked.string()), std::string::npos) << failure;
}

// The files left in the data dir, by name.
std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename());
    // The iterator promises no order. Sorted, "cloud.sqlite" comes before
    // "cloud.sqlite.damaged-...", which lets callers go by index.
    std::sort(names.begin(), names.end());
    return names;
}

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an empty
// string.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A real store with data in it, cut short as a full disk or a crash during a copy leaves it.
void WriteTruncatedStore(const std::filesystem::path& dir) {
    {
        SqliteCloudBackend backend(dir);
        SignIn(backend);
        std::vector<std::pair<std::string, std::string>> pairs;
        // Forty values of 900 bytes make 36000 bytes of data, enough to spread the store over many
        // pages.
        for (int i = 0; i < 40; ++i)
            pairs.emplace_back("key" + std::to_string(i), std::string(900, 'a' + i % 26));
        Await(backend, backend.Save(pairs));
    }
    // The back end is closed by now, so the complete file is cut. Half the size plus 100 bytes
    // keeps the header, so the file still looks like SQLite, and makes the cut fall inside a page.
    const auto file = dir / "cloud.sqlite";
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2 + 100);
}

// Writes a sound SQLite file whose player_data table has other columns, so only a comparison of
// the columns can tell that it does not belong to the back end.
void WriteForeignSchema(const std::filesystem::path& dir) {
    SqliteConnection db(dir / "cloud.sqlite");
    db.Execute("CREATE TABLE player_data(id INTEGER, blob BLOB)");
    db.Execute("INSERT INTO player_data VALUES(1, x'00ff')");
}

TEST_F(SqliteCloudBackendTest, AFileThatIsNoCloudDatabaseIsKeptAsideAndAFreshOneServes) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> write;
        const char* reason;
    };
    const Case cases[] = {
        {"random bytes",
         [](const auto& dir) { std::ofstream(dir / "cloud.sqlite") << std::string(4096, 'x'); },
         "not a database"},
        {"truncated", WriteTruncatedStore, "malformed"},
        {"another program's tables", WriteForeignSchema, "table player_data has the columns (id, blob)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A directory per case, so that the file count below covers this case alone.
        TempDir dir;
        c.write(dir.Path());
        // Read before the back end touches the file, to compare with the copy it sets aside.
        const std::string original = ReadBytes(dir.Path() / "cloud.sqlite");
        std::vector<std::string> errors;
        const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error)
                errors.emplace_back(text);
        });

        SqliteCloudBackend backend(dir.Path());
        SignIn(backend);
        Await(backend, backend.Save({{"user", "{}"}}));
        support::PumpMainThread(2);
        // The sink holds `errors` by reference, so it must be removed before that vector goes out
        // of scope. It stays through the two pumps above so that errors logged there are still
        // caught.
        engine::Log::RemoveSink(sink);

        EXPECT_EQ(Await(backend, backend.Load({"user"})), (Values{{"user", "{}"}}));
        EXPECT_FALSE(backend.PlayerId().empty());
        const auto files = FilesIn(dir.Path());
        // The back end is still open here, so the new store and the kept copy must be the only
        // files, with no journal left beside them.
        ASSERT_EQ(files.size(), 2u) << testing::PrintToString(files);
        EXPECT_EQ(files[0], "cloud.sqlite");
        EXPECT_TRUE(files[1].starts_with("cloud.sqlite.damaged-")) << files[1];
        EXPECT_EQ(ReadBytes(dir.Path() / files[1]), original) << "kept byte for byte";
        // One damaged file gives exactly one error, which must name both the reason and the copy's
        // file name.
        ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
        EXPECT_NE(errors[0].find("is damaged"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(files[1]), std::string::npos) << errors[0];
    }
}

TEST_F(SqliteCloudBackendTest, ADamagedFileMovedAsideTwiceKeepsBothCopies) {
    for (int run = 0; run < 2; ++run) {
        // Opening the stream truncates the file, so the second round ruins the fresh store that
        // the first one left. The run number makes the two contents differ.
        std::ofstream(_dir.Path() / "cloud.sqlite") << "garbage " << run << std::string(600, 'g');
        SqliteCloudBackend backend(_dir.Path());
        Await(backend, backend.InitializeServices());
    }
    support::PumpMainThread(2);
    // Two kept copies and the current store make 3. If the second copy reused the first one's
    // name, only 2 would remain.
    EXPECT_EQ(FilesIn(_dir.Path()).size(), 3u) << testing::PrintToString(FilesIn(_dir.Path()));
}

TEST_F(SqliteCloudBackendTest, ADamagedFileThatCannotBeMovedFailsInitializationNamingIt) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root ignores directory permissions";
    std::ofstream(_dir.Path() / "cloud.sqlite") << std::string(4096, 'x');
    // Renaming needs write permission on the directory, not on the file. The file can still be
    // read and found damaged, but not moved.
    std::filesystem::permissions(_dir.Path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    SqliteCloudBackend backend(_dir.Path());
    const std::string failure = CloudFailure(backend, backend.InitializeServices());
    std::filesystem::permissions(_dir.Path(), std::filesystem::perms::owner_all);
    EXPECT_NE(failure.find("cannot be moved aside"), std::string::npos) << failure;
    // Permissions are back by now, yet the sign-in still fails: it does not retry the failed
    // initialisation.
    EXPECT_NE(CloudFailure(backend, backend.SignInAnonymously()).find("not initialised"), std::string::npos);
}

TEST_F(SqliteCloudBackendTest, AnExistingPlayerSignsInAndLoadsFromReadOnlyStorage) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root ignores file permissions";
    std::string player;
    {
        auto backend = SignedInBackend();
        player = backend->PlayerId();
        Await(*backend, backend->Save({{"user", R"({"Gold":7})"}}));
    }
    const auto file = _dir.Path() / "cloud.sqlite";
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    // The directory is closed to writing too, because SQLite creates its journal files next to the
    // database.
    std::filesystem::permissions(_dir.Path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);

    SqliteCloudBackend backend(_dir.Path());
    SignIn(backend);
    const Values loaded = Await(backend, backend.Load({"user"}));
    const std::string failedSave = CloudFailure(backend, backend.Save({{"user", "{}"}}));
    // The outcomes were gathered while storage was read-only; they are checked only after access
    // is restored.
    std::filesystem::permissions(_dir.Path(), std::filesystem::perms::owner_all);
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    EXPECT_EQ(backend.PlayerId(), player);
    EXPECT_EQ(loaded, (Values{{"user", R"({"Gold":7})"}}));
    EXPECT_NE(failedSave.find("readonly"), std::string::npos) << failedSave;
}

TEST_F(SqliteCloudBackendTest, AnExistingPlayerStartsWithoutAWrite) {
    std::string player;
    {
        auto backend = SignedInBackend();
        player = backend->PlayerId();
        Await(*backend, backend->Save({{"user", R"({"Gold":7})"}}));
    }
    // Another connection holds the write lock: reads go on, any write would fail busy.
    SqliteConnection writer(_dir.Path() / "cloud.sqlite");
    writer.Execute("BEGIN IMMEDIATE");
    CloudOptions options;
    // Keeps the wait short, since the save below is bound to run into the lock and use it up.
    options.lockWaitMs = 100;

    SqliteCloudBackend backend(_dir.Path(), options);
    // Succeeds only if start-up for a known player just reads; rewriting the tables or the player
    // would fail on the lock here.
    SignIn(backend);
    EXPECT_EQ(backend.PlayerId(), player);
    EXPECT_EQ(Await(backend, backend.Load({"user"})), (Values{{"user", R"({"Gold":7})"}}));
    EXPECT_NE(CloudFailure(backend, backend.Save({{"user", "{}"}})).find("stayed locked"), std::string::npos);
    writer.Execute("ROLLBACK");
}

// Holds the database's write lock from another connection, as a second run would.
class LockHolder {
  public:
    LockHolder(const std::filesystem::path& file, std::chrono::milliseconds holdFor)
        : _db(file), _holdFor(holdFor) {
        // Taken on the caller's thread, so the lock is certainly held once the constructor
        // returns. The thread only waits and then releases it.
        _db.Execute("BEGIN EXCLUSIVE");
        _thread = std::thread([this] {
            std::this_thread::sleep_for(_holdFor);
            _db.Execute("COMMIT");
        });
    }
    // Waits for the COMMIT, so the connection is not closed under the thread. Leaving the scope
    // can therefore take the rest of the hold time.
    ~LockHolder() { _thread.join(); }

  private:
    SqliteConnection _db;
    std::chrono::milliseconds _holdFor;
    std::thread _thread;
};

TEST_F(SqliteCloudBackendTest, ALockHeldElsewhereIsWaitedForUpToTheBound) {
    { SignedInBackend(); }
    const auto file = _dir.Path() / "cloud.sqlite";
    CloudOptions options;
    // Lies between the two hold times: 100 ms is waited out and 1500 ms is not.
    options.lockWaitMs = 300;
    {
        LockHolder brief(file, std::chrono::milliseconds(100));
        auto backend = SignedInBackend(options);
        Await(*backend, backend->Save({{"user", "{}"}}));
        EXPECT_EQ(Await(*backend, backend->Load({"user"})), (Values{{"user", "{}"}}));
    }
    {
        // Signs in before the lock is taken, so that only the save meets it.
        auto backend = SignedInBackend(options);
        LockHolder stubborn(file, std::chrono::milliseconds(1500));
        const auto began = std::chrono::steady_clock::now();
        const std::string failure = CloudFailure(*backend, backend->Save({{"user", "[]"}}));
        const auto waited = std::chrono::steady_clock::now() - began;
        EXPECT_NE(failure.find("stayed locked"), std::string::npos) << failure;
        // Allows 50 ms of slack below the 300 ms bound. The upper limit stays under the 1500 ms
        // hold, so the failure must come from the bound and not from the lock's release.
        EXPECT_GE(waited, std::chrono::milliseconds(250));
        EXPECT_LT(waited, std::chrono::milliseconds(1400)) << "the wait is bounded";
    }
}
