#pragma once
#include <filesystem>
#include <mutex>

#include "engine/sdk/cloud/CloudOptions.h"
#include "engine/sdk/cloud/CloudScheduler.h"
#include "engine/sdk/cloud/ICloudBackend.h"
#include "engine/sdk/cloud/SqliteCloudStore.h"

namespace engine {

// The embedded cloud back end: a SQLite database at <dataDir>/cloud.sqlite.
//   player_data(player_id, key, value): the players' values, the JSON text itself;
//   anonymous_player: the one player this data dir signs in as, made at the first sign-in;
//   quarantine(player_id, key, value, reason, at): values kept aside as unreadable.
// Scheduling as CloudOptions say; see ICloudBackend for the contract.
class SqliteCloudBackend final : public ICloudBackend {
  public:
    explicit SqliteCloudBackend(std::filesystem::path dataDir, CloudOptions options = {});
    // With a worker: the work of calls already made still runs before this returns.
    ~SqliteCloudBackend() override = default;

    Task<void> InitializeServices() override;
    Task<void> SignInAnonymously() override;
    Task<void> Save(std::vector<std::pair<std::string, std::string>> keyValues) override;
    Task<std::map<std::string, std::string>> Load(std::set<std::string> keys) override;
    Task<void> Quarantine(std::string key, std::string value, std::string reason) override;
    std::string PlayerId() const override;

    FaultPlan& Faults() { return _scheduler.Faults(); }
    // Blocks until the work of every call made so far has run (threaded mode; at once otherwise).
    void WaitForWork() { _scheduler.WaitForWork(); }
    const std::filesystem::path& DatabaseFile() const { return _store.File(); }

  private:
    std::string SignedInPlayer() const;

    // Touched only by the jobs, which run one at a time.
    SqliteCloudStore _store;
    mutable std::mutex _playerMutex;
    std::string _playerId;
    // Last: its worker stops before the store it works on goes.
    CloudScheduler _scheduler;
};

} // namespace engine
