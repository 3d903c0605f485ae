#pragma once
#include <array>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/sdk/cloud/CloudCall.h"
#include "engine/sdk/cloud/CloudOptions.h"
#include "engine/sdk/cloud/CloudScheduler.h"
#include "engine/sdk/cloud/ICloudBackend.h"

namespace engine {

// A cloud back end held in memory, for game tests: one anonymous player per back end, the same
// call rules and scheduling as SqliteCloudBackend. The inspection methods are safe at any time.
class MemoryCloudBackend final : public ICloudBackend {
  public:
    struct QuarantinedValue {
        std::string key;
        std::string value;
        std::string reason;
    };

    explicit MemoryCloudBackend(CloudOptions options = {});
    ~MemoryCloudBackend() override = default;

    Task<void> InitializeServices() override;
    Task<void> SignInAnonymously() override;
    Task<void> Save(std::vector<std::pair<std::string, std::string>> keyValues) override;
    Task<std::map<std::string, std::string>> Load(std::set<std::string> keys) override;
    Task<void> Quarantine(std::string key, std::string value, std::string reason) override;
    std::string PlayerId() const override;

    FaultPlan& Faults() { return _scheduler.Faults(); }
    void WaitForWork() { _scheduler.WaitForWork(); }

    // The player's stored values as the work done so far left them.
    std::map<std::string, std::string> Values() const;
    // Stores a value at once, outside any call (a test's starting data).
    void PutValue(std::string key, std::string value);
    std::vector<QuarantinedValue> Quarantined() const;
    // Calls made of that kind, failed ones included.
    int CallCount(CloudCall call) const;

  private:
    void Count(CloudCall call);
    // Called with _mutex held.
    void RequireSignedIn() const;

    mutable std::mutex _mutex;
    bool _initialized = false;
    std::string _playerId;
    std::map<std::string, std::string> _values;
    std::vector<QuarantinedValue> _quarantined;
    std::array<int, CloudCallKinds> _calls{};
    CloudScheduler _scheduler;
};

} // namespace engine
