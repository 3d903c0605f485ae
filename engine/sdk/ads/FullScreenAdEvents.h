#pragma once
#include "engine/core/Event.h"
#include "engine/sdk/ads/AdError.h"
#include "engine/sdk/ads/AdInfo.h"

namespace engine {

// The callbacks of a full-screen ad (the interstitial's seven), raised on the main thread.
struct FullScreenAdEvents {
    Event<const AdInfo&> Loaded;
    Event<const AdError&> FailedToLoad;
    Event<const AdInfo&> Shown; // the ad is on screen
    Event<const AdError&> ShowFailed;
    Event<const AdInfo&> Closed; // the ad left the screen, watched to its end or not
    Event<const AdInfo&> Clicked;
    Event<const AdInfo&> Expired;
};

} // namespace engine
