#pragma once
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One prepared statement; values go in only through bound parameters. Failures throw SqliteError.
class SqliteStatement {
  public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    // Parameters count from 1. The text is copied byte for byte.
    SqliteStatement& Bind(int index, std::string_view text);
    // True while a result row is ready.
    bool Step();
    std::string Text(int column) const;
    int ColumnCount() const;
    // Ready to run again with new parameters.
    void Reset();

  private:
    [[noreturn]] void Fail(const char* action) const;

    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
};

} // namespace engine
