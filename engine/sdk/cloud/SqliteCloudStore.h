#pragma once
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/sdk/cloud/SqliteConnection.h"

namespace engine {

// The cloud database itself, <dataDir>/cloud.sqlite; each method is one transaction.
// Synchronous and for one thread at a time: SqliteCloudBackend calls it from its jobs.
// A lock held by another run is waited for up to `lockWait`; a file that is no cloud database
// (not SQLite, damaged, other tables) is renamed aside to cloud.sqlite.damaged-<UTC time> and a
// fresh one is made, with an error in the log. Failures throw CloudError.
class SqliteCloudStore {
  public:
    static constexpr const char* FileName = "cloud.sqlite";

    // Makes the data dir if needed; a failure to do so is reported by Open().
    explicit SqliteCloudStore(std::filesystem::path dataDir,
                              std::chrono::milliseconds lockWait = std::chrono::milliseconds(10000));

    // Opens the file and makes the tables; again when open does nothing.
    void Open();
    // The anonymous player of this database, made at the first sign-in and kept.
    std::string SignIn();
    void Save(const std::string& playerId, const std::vector<std::pair<std::string, std::string>>& keyValues);
    std::map<std::string, std::string> Load(const std::string& playerId, const std::set<std::string>& keys);
    void Quarantine(const std::string& playerId, const std::string& key, const std::string& value,
                    const std::string& reason);

    const std::filesystem::path& File() const { return _file; }

  private:
    SqliteConnection& Db();
    // Runs `work` again while it fails busy, up to lockWait in all.
    template <class Work> auto Retrying(Work&& work);
    // Renames the file and its journals aside; returns the new name of the file.
    std::filesystem::path MoveAside() const;

    std::filesystem::path _dataDir;
    std::filesystem::path _file;
    std::chrono::milliseconds _lockWait;
    std::error_code _dirError;
    std::unique_ptr<SqliteConnection> _db;
};

} // namespace engine
