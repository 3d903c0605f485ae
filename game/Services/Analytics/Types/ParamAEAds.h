#pragma once
#include <cstdint>
#include <string>

namespace game {

// Parameters of AEAds: rewarded videos asked for and finished.
// Only the names travel; the numbers never leave the device.
enum class ParamAEAds : std::int32_t {
    Interstitial = 0,
    RewardStart = 1,
    RewardFinish = 2,
};

// The declared name; a value outside the enumeration gives its number.
inline std::string ToString(ParamAEAds value) {
    switch (value) {
    case ParamAEAds::Interstitial:
        return "Interstitial";
    case ParamAEAds::RewardStart:
        return "RewardStart";
    case ParamAEAds::RewardFinish:
        return "RewardFinish";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace game
