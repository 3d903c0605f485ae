#pragma once
#include <cstdint>
#include <string>

namespace game {

// Parameters of AEHelp: boosters bought, used, granted.
// Only the names travel; the numbers never leave the device.
enum class ParamAEHelp : std::int32_t {
    BueForGold = 0,
    BueForReward = 1,
    Use = 2,
    RewardCompleted = 3,
};

// The declared name; a value outside the enumeration gives its number.
inline std::string ToString(ParamAEHelp value) {
    switch (value) {
    case ParamAEHelp::BueForGold:
        return "BueForGold";
    case ParamAEHelp::BueForReward:
        return "BueForReward";
    case ParamAEHelp::Use:
        return "Use";
    case ParamAEHelp::RewardCompleted:
        return "RewardCompleted";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace game
