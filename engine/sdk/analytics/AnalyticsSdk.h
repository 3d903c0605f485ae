#pragma once
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdk/analytics/AnalyticsConfig.h"

namespace engine {

// The analytics SDK. Each report is appended to <dataDir>/analytics.jsonl as one JSON
// object per line: {"name": event name, "params": the event's JSON text, as a string},
// UTF-8, in report order, flushed at once. Reports made before Activate are held in
// memory and written, in order, when activation succeeds (as mobile SDKs queue them).
// The API key is checked for presence and never stored, written or logged. Main thread only.
class AnalyticsSdk {
  public:
    static constexpr const char* FileName = "analytics.jsonl";

    explicit AnalyticsSdk(std::filesystem::path dataDir);

    // Once per process. An empty key or a second activation logs an error and changes nothing.
    void Activate(std::string apiKey, AnalyticsConfig config);
    // Returns at once; the outcome of the write is the SDK's affair (failures are logged).
    void ReportEvent(std::string name, std::string jsonParams);

    bool IsActivated() const { return _activated; }
    const AnalyticsConfig& Config() const { return _config; }
    std::size_t QueuedCount() const { return _queued.size(); }
    const std::filesystem::path& FilePath() const { return _file; }

  private:
    void Write(const std::string& name, const std::string& jsonParams);

    std::filesystem::path _file;
    std::ofstream _out;
    bool _activated = false;
    AnalyticsConfig _config;
    std::vector<std::pair<std::string, std::string>> _queued;
};

} // namespace engine
