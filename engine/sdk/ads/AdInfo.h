#pragma once
#include <string>

#include "engine/sdk/ads/AdType.h"

namespace engine {

// What an ad event tells about the ad it concerns.
struct AdInfo {
    AdType type = AdType::Interstitial;
    std::string network = "simulated";
};

} // namespace engine
