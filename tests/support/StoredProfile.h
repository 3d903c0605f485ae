#pragma once
#include <string>
#include <utility>
#include <vector>

#include "support/GameRun.h"

namespace testing_support {

// The profile a run stored in its cloud file ("" when none), and a profile to store before a run.
std::string StoredProfile(const GameRun& run);
void StoreProfile(const GameRun& run, const std::string& text);

// analytics.jsonl of a run as (name, params) pairs, in the order they were sent.
std::vector<std::pair<std::string, std::string>> AnalyticsLines(const GameRun& run);

} // namespace testing_support
