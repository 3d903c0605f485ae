/*
 * Compiles one SQL text into a SQLite statement and runs it row by row. Bind fills the parameters,
 * Step advances, Text reads the current row, and Reset prepares another run. SQLite failures
 * reported by prepare, bind and step all go through Fail, which turns them into a SqliteError.
 */
#include "engine/sdk/cloud/SqliteStatement.h"

#include <sqlite3.h>

#include "engine/sdk/cloud/SqliteError.h"

namespace engine {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : _db(db) {
    if (sqlite3_prepare_v2(_db, sql.data(), static_cast<int>(sql.size()), &_statement, nullptr) !=
        SQLITE_OK) {
        // The destructor does not run after this throw, but nothing leaks: SQLite leaves the
        // statement pointer null when prepare fails.
        Fail("prepare");
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(_statement);
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // An empty view may carry a null pointer, which SQLite would bind as NULL rather than "".
    const char* bytes = text.data() ? text.data() : "";
    if (sqlite3_bind_text64(_statement, index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) !=
        SQLITE_OK) {
        Fail("bind");
    }
    return *this;
}

bool SqliteStatement::Step() {
    const int rc = sqlite3_step(_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    Fail("run");
}

std::string SqliteStatement::Text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    // Asked for after the text, because the text call may convert the value and so change its byte
    // count.
    const int size = sqlite3_column_bytes(_statement, column);
    return bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
}

int SqliteStatement::ColumnCount() const {
    return sqlite3_column_count(_statement);
}

void SqliteStatement::Reset() {
    sqlite3_reset(_statement);
    // sqlite3_reset alone keeps the old values bound.
    sqlite3_clear_bindings(_statement);
}

void SqliteStatement::Fail(const char* action) const {
    // The low byte is the primary code: an extended 517 becomes 5, SQLITE_BUSY.
    throw SqliteError(sqlite3_errcode(_db) & 0xff, std::string("cloud database: cannot ") + action +
                                                       " a statement: " + sqlite3_errmsg(_db));
}

} // namespace engine
