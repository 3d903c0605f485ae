#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Task.h"

namespace engine {

// The cloud back end's client: services start-up, anonymous sign-in and per-player key-value data.
// Call on the main thread; every task resumes its awaiters there. Calls do their work in the order
// they were made and complete in that order. A failed call completes its task with a CloudError
// naming the reason; the player-data calls fail so until a sign-in has succeeded.
class ICloudBackend {
  public:
    virtual ~ICloudBackend() = default;

    virtual Task<void> InitializeServices() = 0;
    // The same data dir (or back end) signs in as the same player on every run.
    virtual Task<void> SignInAnonymously() = 0;
    // Stores every pair for the signed-in player in one transaction; a later pair of the same key wins.
    virtual Task<void> Save(std::vector<std::pair<std::string, std::string>> keyValues) = 0;
    // The stored values of those keys that are present; absent keys are simply missing.
    virtual Task<std::map<std::string, std::string>> Load(std::set<std::string> keys) = 0;
    // Keeps an unreadable value aside, with the reason, out of the player's data: records `value`
    // and removes `key` from the player's data if it still holds that very value (a newer save wins).
    virtual Task<void> Quarantine(std::string key, std::string value, std::string reason) = 0;

    // The signed-in player's id; empty until a sign-in has done its work.
    virtual std::string PlayerId() const = 0;
};

} // namespace engine
