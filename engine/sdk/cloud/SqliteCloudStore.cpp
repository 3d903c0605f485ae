#include "engine/sdk/cloud/SqliteCloudStore.h"

#include <chrono>
#include <ctime>

#include "engine/sdk/cloud/AnonymousPlayerId.h"
#include "engine/sdk/cloud/CloudError.h"
#include "engine/sdk/cloud/SqliteStatement.h"

namespace engine {
namespace {

constexpr const char* Schema[] = {
    "CREATE TABLE IF NOT EXISTS player_data(player_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
    "PRIMARY KEY(player_id, key))",
    // One row: the player every sign-in on this data dir becomes.
    "CREATE TABLE IF NOT EXISTS anonymous_player(slot INTEGER PRIMARY KEY CHECK(slot = 1), "
    "player_id TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS quarantine(player_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
    "reason TEXT NOT NULL, at TEXT NOT NULL)",
};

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

}  // namespace

SqliteCloudStore::SqliteCloudStore(std::filesystem::path dataDir)
    : _dataDir(std::move(dataDir)), _file(_dataDir / FileName) {
    std::filesystem::create_directories(_dataDir, _dirError);
}

void SqliteCloudStore::Open() {
    if (_db) return;
    if (_dirError) {
        throw CloudError("cannot create the data directory " + _dataDir.string() + ": " +
                         _dirError.message());
    }
    auto db = std::make_unique<SqliteConnection>(_file);
    for (const char* sql : Schema) db->Execute(sql);
    _db = std::move(db);
}

std::string SqliteCloudStore::SignIn() {
    SqliteConnection& db = Db();
    Transaction transaction(db, "BEGIN IMMEDIATE");
    SqliteStatement insert(db.Handle(),
                           "INSERT OR IGNORE INTO anonymous_player(slot, player_id) VALUES(1, ?)");
    insert.Bind(1, MakeAnonymousPlayerId()).Step();
    SqliteStatement select(db.Handle(), "SELECT player_id FROM anonymous_player WHERE slot = 1");
    if (!select.Step()) throw CloudError("cloud database: the anonymous player is missing");
    std::string id = select.Text(0);
    select.Reset();
    transaction.Commit();
    return id;
}

void SqliteCloudStore::Save(const std::string& playerId,
                            const std::vector<std::pair<std::string, std::string>>& keyValues) {
    SqliteConnection& db = Db();
    Transaction transaction(db, "BEGIN IMMEDIATE");
    SqliteStatement upsert(db.Handle(), "INSERT INTO player_data(player_id, key, value) VALUES(?, ?, ?) "
                                        "ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value");
    for (const auto& [key, value] : keyValues) {
        upsert.Bind(1, playerId).Bind(2, key).Bind(3, value).Step();
        upsert.Reset();
    }
    transaction.Commit();
}

std::map<std::string, std::string> SqliteCloudStore::Load(const std::string& playerId,
                                                          const std::set<std::string>& keys) {
    SqliteConnection& db = Db();
    // One read transaction: all keys come from the same moment.
    Transaction transaction(db, "BEGIN");
    SqliteStatement select(db.Handle(), "SELECT value FROM player_data WHERE player_id = ? AND key = ?");
    std::map<std::string, std::string> found;
    for (const std::string& key : keys) {
        if (select.Bind(1, playerId).Bind(2, key).Step()) found.emplace(key, select.Text(0));
        select.Reset();
    }
    transaction.Commit();
    return found;
}

void SqliteCloudStore::Quarantine(const std::string& playerId, const std::string& key,
                                  const std::string& value, const std::string& reason) {
    SqliteConnection& db = Db();
    Transaction transaction(db, "BEGIN IMMEDIATE");
    SqliteStatement keep(db.Handle(),
                         "INSERT INTO quarantine(player_id, key, value, reason, at) VALUES(?, ?, ?, ?, ?)");
    keep.Bind(1, playerId).Bind(2, key).Bind(3, value).Bind(4, reason).Bind(5, UtcNow()).Step();
    SqliteStatement remove(db.Handle(),
                           "DELETE FROM player_data WHERE player_id = ? AND key = ? AND value = ?");
    remove.Bind(1, playerId).Bind(2, key).Bind(3, value).Step();
    transaction.Commit();
}

SqliteConnection& SqliteCloudStore::Db() {
    if (!_db) throw CloudError("cloud services are not initialised (call InitializeServices first)");
    return *_db;
}

}  // namespace engine
