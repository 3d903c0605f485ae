#include "engine/sdk/cloud/SqliteCloudStore.h"

#include <chrono>
#include <ctime>

#include <sqlite3.h>

#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/sdk/DamagedFileName.h"
#include "engine/sdk/cloud/AnonymousPlayerId.h"
#include "engine/sdk/cloud/CloudError.h"
#include "engine/sdk/cloud/SqliteError.h"
#include "engine/sdk/cloud/SqliteStatement.h"

namespace engine {
namespace {

struct Table {
    const char* name;
    std::vector<std::string> columns;
    const char* create;
};

const Table Schema[] = {
    {"player_data",
     {"player_id", "key", "value"},
     "CREATE TABLE IF NOT EXISTS player_data(player_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT "
     "NULL, "
     "PRIMARY KEY(player_id, key))"},
    // One row: the player every sign-in on this data dir becomes.
    {"anonymous_player",
     {"slot", "player_id"},
     "CREATE TABLE IF NOT EXISTS anonymous_player(slot INTEGER PRIMARY KEY CHECK(slot = 1), "
     "player_id TEXT NOT NULL)"},
    {"quarantine",
     {"player_id", "key", "value", "reason", "at"},
     "CREATE TABLE IF NOT EXISTS quarantine(player_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
     "reason TEXT NOT NULL, at TEXT NOT NULL)"},
};

// The files SQLite keeps beside a database; they belong to it and move with it.
constexpr const char* Companions[] = {"", "-journal", "-wal", "-shm"};

bool IsBusy(int code) {
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

bool IsDamage(int code) {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

std::vector<std::string> ColumnsOf(SqliteConnection& db, const std::string& table) {
    SqliteStatement info(db.Handle(), "SELECT name FROM pragma_table_info(?)");
    info.Bind(1, table);
    std::vector<std::string> columns;
    while (info.Step())
        columns.push_back(info.Text(0));
    return columns;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

// Why the file cannot serve as the cloud database, or nothing when it can. Missing tables are
// no damage: they are made. A lock held elsewhere is not damage either and is thrown.
std::optional<std::string> Damage(SqliteConnection& db) {
    try {
        SqliteStatement check(db.Handle(), "PRAGMA quick_check");
        const std::string verdict = check.Step() ? check.Text(0) : "no verdict";
        if (verdict != "ok")
            return "integrity check: " + verdict;
        for (const Table& table : Schema) {
            const std::vector<std::string> columns = ColumnsOf(db, table.name);
            if (!columns.empty() && columns != table.columns) {
                return std::string("table ") + table.name + " has the columns (" + Joined(columns) +
                       "), not (" + Joined(table.columns) + ")";
            }
        }
    } catch (const SqliteError& e) {
        if (IsDamage(e.Code()))
            return e.what();
        throw;
    }
    return std::nullopt;
}

// Only the missing tables are made, so a store that is complete is opened without a write.
void CreateMissingTables(SqliteConnection& db) {
    for (const Table& table : Schema) {
        if (ColumnsOf(db, table.name).empty())
            db.Execute(table.create);
    }
}

// The log is the main thread's; the store may run on the cloud worker.
void LogErrorOnMainThread(std::string text) {
    MainThreadQueue::Main().Post([text = std::move(text)] { Log::Error(text); });
}

// Rolls back unless committed, so a failed step leaves the database as it was.
class Transaction {
  public:
    // Writers begin IMMEDIATE: the write lock is taken at once, so two runs on one data dir queue up
    // instead of failing half way.
    Transaction(SqliteConnection& db, const char* begin) : _db(db) { _db.Execute(begin); }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction() {
        if (_open) {
            try {
                _db.Execute("ROLLBACK");
            } catch (const CloudError&) {
                // SQLite may have rolled back by itself already.
            }
        }
    }
    void Commit() {
        _db.Execute("COMMIT");
        _open = false;
    }

  private:
    SqliteConnection& _db;
    bool _open = true;
};

std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

} // namespace

SqliteCloudStore::SqliteCloudStore(std::filesystem::path dataDir, std::chrono::milliseconds lockWait)
    : _dataDir(std::move(dataDir)), _file(_dataDir / FileName), _lockWait(lockWait) {
    std::filesystem::create_directories(_dataDir, _dirError);
}

template <class Work> auto SqliteCloudStore::Retrying(Work&& work) {
    // SQLite's own wait covers most locks; this covers the ones it gives up on at once
    // (a lock taken between two statements, a journal being rolled back by another run).
    const auto deadline = std::chrono::steady_clock::now() + _lockWait;
    for (;;) {
        try {
            return work();
        } catch (const SqliteError& e) {
            if (!IsBusy(e.Code()))
                throw;
            if (std::chrono::steady_clock::now() >= deadline) {
                throw CloudError("cloud database " + _file.string() + " stayed locked by another user for " +
                                 std::to_string(_lockWait.count()) + " ms: " + e.what());
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void SqliteCloudStore::Open() {
    if (_db)
        return;
    if (_dirError) {
        throw CloudError("cannot create the data directory " + _dataDir.string() + ": " +
                         _dirError.message());
    }
    Retrying([this] {
        auto db = std::make_unique<SqliteConnection>(_file, _lockWait);
        if (const std::optional<std::string> damage = Damage(*db)) {
            db.reset();
            const std::filesystem::path aside = MoveAside();
            LogErrorOnMainThread("cloud database " + _file.string() + " is damaged (" + *damage +
                                 "); kept as " + aside.string() + ", starting a fresh one");
            db = std::make_unique<SqliteConnection>(_file, _lockWait);
        }
        CreateMissingTables(*db);
        _db = std::move(db);
    });
}

std::filesystem::path SqliteCloudStore::MoveAside() const {
    const std::filesystem::path aside = DamagedFileName(_file);
    std::error_code ec;
    for (const char* companion : Companions) {
        std::filesystem::path from = _file;
        from += companion;
        if (!std::filesystem::exists(from, ec))
            continue;
        std::filesystem::path to = aside;
        to += companion;
        std::filesystem::rename(from, to, ec);
        if (ec) {
            throw CloudError("cloud database " + _file.string() +
                             " is damaged and cannot be moved aside to " + to.string() + ": " + ec.message());
        }
    }
    return aside;
}

std::string SqliteCloudStore::SignIn() {
    SqliteConnection& db = Db();
    return Retrying([&db] {
        // A player already made signs in with a read alone, so a read-only data dir still loads.
        SqliteStatement select(db.Handle(), "SELECT player_id FROM anonymous_player WHERE slot = 1");
        if (select.Step())
            return select.Text(0);
        select.Reset();
        Transaction transaction(db, "BEGIN IMMEDIATE");
        SqliteStatement insert(db.Handle(),
                               "INSERT OR IGNORE INTO anonymous_player(slot, player_id) VALUES(1, ?)");
        insert.Bind(1, MakeAnonymousPlayerId()).Step();
        if (!select.Step())
            throw CloudError("cloud database: the anonymous player is missing");
        std::string id = select.Text(0);
        select.Reset();
        transaction.Commit();
        return id;
    });
}

void SqliteCloudStore::Save(const std::string& playerId,
                            const std::vector<std::pair<std::string, std::string>>& keyValues) {
    SqliteConnection& db = Db();
    Retrying([&] {
        Transaction transaction(db, "BEGIN IMMEDIATE");
        SqliteStatement upsert(db.Handle(),
                               "INSERT INTO player_data(player_id, key, value) VALUES(?, ?, ?) "
                               "ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value");
        for (const auto& [key, value] : keyValues) {
            upsert.Bind(1, playerId).Bind(2, key).Bind(3, value).Step();
            upsert.Reset();
        }
        transaction.Commit();
    });
}

std::map<std::string, std::string> SqliteCloudStore::Load(const std::string& playerId,
                                                          const std::set<std::string>& keys) {
    SqliteConnection& db = Db();
    return Retrying([&] {
        // One read transaction: all keys come from the same moment.
        Transaction transaction(db, "BEGIN");
        SqliteStatement select(db.Handle(), "SELECT value FROM player_data WHERE player_id = ? AND key = ?");
        std::map<std::string, std::string> found;
        for (const std::string& key : keys) {
            if (select.Bind(1, playerId).Bind(2, key).Step())
                found.emplace(key, select.Text(0));
            select.Reset();
        }
        transaction.Commit();
        return found;
    });
}

void SqliteCloudStore::Quarantine(const std::string& playerId, const std::string& key,
                                  const std::string& value, const std::string& reason) {
    SqliteConnection& db = Db();
    Retrying([&] {
        Transaction transaction(db, "BEGIN IMMEDIATE");
        SqliteStatement keep(
            db.Handle(), "INSERT INTO quarantine(player_id, key, value, reason, at) VALUES(?, ?, ?, ?, ?)");
        keep.Bind(1, playerId).Bind(2, key).Bind(3, value).Bind(4, reason).Bind(5, UtcNow()).Step();
        SqliteStatement remove(db.Handle(),
                               "DELETE FROM player_data WHERE player_id = ? AND key = ? AND value = ?");
        remove.Bind(1, playerId).Bind(2, key).Bind(3, value).Step();
        transaction.Commit();
    });
}

SqliteConnection& SqliteCloudStore::Db() {
    if (!_db)
        throw CloudError("cloud services are not initialised (call InitializeServices first)");
    return *_db;
}

} // namespace engine
