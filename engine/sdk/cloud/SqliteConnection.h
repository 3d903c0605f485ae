#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

// An open SQLite database file; used by one thread at a time. Failures throw SqliteError.
class SqliteConnection {
  public:
    // Creates the file when missing. A lock held by another connection is waited for up to
    // `lockWait` before a statement fails busy.
    explicit SqliteConnection(const std::filesystem::path& file,
                              std::chrono::milliseconds lockWait = std::chrono::milliseconds(5000));
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;
    ~SqliteConnection();

    // Runs one statement that takes no parameters (schema, transaction control).
    void Execute(std::string_view sql);
    sqlite3* Handle() const { return _db; }

  private:
    sqlite3* _db = nullptr;
};

} // namespace engine
