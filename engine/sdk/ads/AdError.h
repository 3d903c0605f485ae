#pragma once
#include <string>

#include "engine/sdk/ads/AdType.h"

namespace engine {

// Why an ad failed to load or to show.
struct AdError {
    enum class Code {
        NotInitialised = 1, // Init was not called, failed, or has not finished
        TypeNotInitialised, // the ad type was not given to Init
        NoFill,             // no network had an ad to serve
        NotLoaded,          // Show before the ad was loaded
        AdOnScreen,         // Show while another full-screen ad is on screen
        ShowFailed,         // the ad could not be presented
    };

    AdType type = AdType::Interstitial;
    Code code = Code::NotLoaded;
    std::string message;
};

} // namespace engine
