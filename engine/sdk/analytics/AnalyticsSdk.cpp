/*
 * Appends reports to a file, one line each, holding them in _queued until Activate opens the file
 * and passes them to Write in order. After that ReportEvent writes directly.
 */
#include "engine/sdk/analytics/AnalyticsSdk.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

AnalyticsSdk::AnalyticsSdk(std::filesystem::path dataDir) : _file(std::move(dataDir) / FileName) {}

void AnalyticsSdk::Activate(std::string apiKey, AnalyticsConfig config) {
    if (_activated) {
        Log::Error("AnalyticsSdk: already activated; the second activation is ignored");
        return;
    }
    if (apiKey.empty()) {
        Log::Error("AnalyticsSdk: activation without an API key; reports stay queued");
        return;
    }
    _activated = true;
    _config = config;
    // The error_code overload keeps a failure here from throwing; a directory that is still
    // missing shows up as a failed open below.
    std::error_code ec;
    std::filesystem::create_directories(_file.parent_path(), ec);
    _out.open(_file, std::ios::binary | std::ios::app);
    if (!_out)
        Log::Error("AnalyticsSdk: cannot open " + _file.string() + " for appending");
    auto queued = std::move(_queued);
    _queued.clear();
    for (const auto& [name, params] : queued)
        Write(name, params);
}

void AnalyticsSdk::ReportEvent(std::string name, std::string jsonParams) {
    if (!_activated) {
        _queued.emplace_back(std::move(name), std::move(jsonParams));
        return;
    }
    Write(name, jsonParams);
}

void AnalyticsSdk::Write(const std::string& name, const std::string& jsonParams) {
    // The parameters stay a string, so {"a":1} is stored as "{\"a\":1}" and is neither parsed nor
    // checked.
    const nlohmann::json line = {{"name", name}, {"params", jsonParams}};
    // Bad UTF-8 from a caller becomes U+FFFD rather than losing the whole report.
    _out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    _out.flush();
    if (!_out) {
        Log::Error("AnalyticsSdk: cannot write to " + _file.string());
        // Without this reset the stream's error state would turn later writes into no-ops.
        _out.clear();
    }
}

} // namespace engine
