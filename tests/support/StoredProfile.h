#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameRun.h"

namespace testing_support {

// The profile a run stored in its cloud file ("" when none), and a profile to store before a run.
std::string StoredProfile(const GameRun& run);
void StoreProfile(const GameRun& run, const std::string& text);
// The stored profile parsed; throws when there is none or it is not JSON.
nlohmann::json StoredProfileJson(const GameRun& run);

// A profile's fields; the defaults are a new player's.
struct ProfileFields {
    int gold = 0;
    int stars = 0;
    bool adsRemoved = false;
    int health = 5;
    int openedLevels = 1;
    std::array<bool, 4> owned{}; // per booster type: magnet, freeze, compass, backlight
};
// The profile as the game writes it, keys in the game's order.
std::string ProfileJson(const ProfileFields& fields = {});

// analytics.jsonl of a run as (name, params) pairs, in the order they were sent.
std::vector<std::pair<std::string, std::string>> AnalyticsLines(const GameRun& run);

} // namespace testing_support
