#include "engine/sdk/cloud/SqliteConnection.h"

#include <sqlite3.h>

#include "engine/sdk/cloud/SqliteError.h"
#include "engine/sdk/cloud/SqliteStatement.h"

namespace engine {

SqliteConnection::SqliteConnection(const std::filesystem::path& file, std::chrono::milliseconds lockWait) {
    const int rc = sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // The handle is set even when opening fails, and must still be closed.
        std::string reason = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
        sqlite3_close(_db);
        _db = nullptr;
        throw SqliteError(rc & 0xff, "cannot open the cloud database " + file.string() + ": " + reason);
    }
    sqlite3_busy_timeout(_db, static_cast<int>(lockWait.count()));
}

SqliteConnection::~SqliteConnection() {
    sqlite3_close(_db);
}

void SqliteConnection::Execute(std::string_view sql) {
    SqliteStatement statement(_db, sql);
    while (statement.Step()) {
    }
}

} // namespace engine
