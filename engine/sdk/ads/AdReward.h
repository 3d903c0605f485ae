#pragma once
#include <string>

namespace engine {

// What a rewarded video that played to its end grants, as the ad account sets it up.
struct AdReward {
    int amount = 1;
    std::string currency = "Reward";
};

} // namespace engine
