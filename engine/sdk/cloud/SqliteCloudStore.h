#pragma once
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
// Failures throw CloudError.
class SqliteCloudStore {
public:
    static constexpr const char* FileName = "cloud.sqlite";

    // Makes the data dir if needed; a failure to do so is reported by Open().
    explicit SqliteCloudStore(std::filesystem::path dataDir);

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

    std::filesystem::path _dataDir;
    std::filesystem::path _file;
    std::error_code _dirError;
    std::unique_ptr<SqliteConnection> _db;
};

}  // namespace engine
