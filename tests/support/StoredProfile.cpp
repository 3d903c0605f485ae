/*
 * Reads and writes a run's profile by opening the cloud back end on the run's own data directory,
 * and parses its analytics log. Each access builds a new back end, then initialises services and
 * signs in before it loads or saves. Those calls return tasks, which are finished here by pumping
 * the main-thread queue.
 */
#include "support/StoredProfile.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/sdk/cloud/SqliteCloudBackend.h"
#include "support/PumpMainThread.h"

namespace testing_support {
namespace {

// Runs the back end's calls to completion on this thread.
template <class T> T Await(engine::Task<T> task) {
    // Stops as soon as the task completes, and after 100 drains at the latest.
    support::PumpMainThreadUntil([&] { return task.IsCompleted(); });
    return task.Result();
}

} // namespace

std::string StoredProfile(const GameRun& run) {
    engine::SqliteCloudBackend cloud(run.DataDir(), {0, false});
    Await(cloud.InitializeServices());
    Await(cloud.SignInAnonymously());
    const auto values = Await(cloud.Load({"user"}));
    auto it = values.find("user");
    return it == values.end() ? "" : it->second;
}

void StoreProfile(const GameRun& run, const std::string& text) {
    engine::SqliteCloudBackend cloud(run.DataDir(), {0, false});
    Await(cloud.InitializeServices());
    Await(cloud.SignInAnonymously());
    Await(cloud.Save({{"user", text}}));
}

nlohmann::json StoredProfileJson(const GameRun& run) {
    return nlohmann::json::parse(StoredProfile(run));
}

// Concatenation keeps the keys in the order written here; a default nlohmann::json object would
// sort them by name.
std::string ProfileJson(const ProfileFields& f) {
    const auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    std::string text = R"({"Gold":)" + std::to_string(f.gold) + R"(,"Stars":)" + std::to_string(f.stars) +
                       R"(,"IsAdsRemove":)" + flag(f.adsRemoved) + R"(,"Health":)" +
                       std::to_string(f.health) + R"(,"OpenedLevels":)" + std::to_string(f.openedLevels) +
                       R"(,"Helps":[)";
    // The array index is the Type, and a comma precedes each entry but the first: {true, false,
    // ...} starts {"Type":0,"Has":true},{"Type":1,"Has":false}.
    for (std::size_t type = 0; type < f.owned.size(); ++type)
        text += (type ? "," : "") + std::string(R"({"Type":)") + std::to_string(type) + R"(,"Has":)" +
                flag(f.owned[type]) + "}";
    return text + "]}";
}

std::vector<std::pair<std::string, std::string>> AnalyticsLines(const GameRun& run) {
    std::vector<std::pair<std::string, std::string>> lines;
    std::istringstream in(run.ReadFile("analytics.jsonl"));
    for (std::string line; std::getline(in, line);) {
        const auto j = nlohmann::json::parse(line);
        // Both values must be JSON strings; a missing key or another type throws.
        lines.emplace_back(j.at("name").get<std::string>(), j.at("params").get<std::string>());
    }
    return lines;
}

} // namespace testing_support
